#pragma once

#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/NamedEventListeners.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string_view>

namespace pr {

/// An animator on a game object: it advances in every frame update by the frame's game time,
/// and the timeline events it passes go by name to the listeners of that name, the way authored
/// animations call operations of the object's components ("closed", "PlayFx").
class AnimatorComponent : public Component {
public:
    explicit AnimatorComponent(std::shared_ptr<const AnimatorController> controller);

    Animator& GetAnimator() { return _animator; }
    const Animator& GetAnimator() const { return _animator; }
    /// Switches to `state` at once; an unknown state is logged and changes nothing (false).
    bool Play(std::string_view state, float normalizedTime = 0) {
        return _animator.Play(state, normalizedTime);
    }
    void SetTrigger(std::string_view trigger) { _animator.SetTrigger(trigger); }
    void ResetTrigger(std::string_view trigger) { _animator.ResetTrigger(trigger); }
    bool IsInState(std::string_view state) const { return _animator.IsInState(state); }
    /// The current state's curve for `property`; 0 when it has none.
    float GetFloat(std::string_view property) const { return _animator.GetFloat(property); }

    /// Listeners of timeline events by name.
    NamedEventListeners& Events() { return _events; }

protected:
    void Update() override;

private:
    Animator _animator;
    NamedEventListeners _events;
};

} // namespace pr
