#pragma once

#include "platform/render/Animator.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string_view>

namespace pr {

/// Puts an animator on a game object; its clock advances in every frame update while the
/// component is enabled on an active object.
class AnimatorComponent : public Component {
public:
    explicit AnimatorComponent(std::shared_ptr<const AnimatorController> controller)
        : _animator(std::move(controller)) {}

    Animator& GetAnimator() { return _animator; }
    /// Switches to `state` at once; an unknown state is logged and changes nothing.
    bool Play(std::string_view state) { return _animator.Play(state); }
    void SetTrigger(std::string_view trigger) { _animator.SetTrigger(trigger); }

protected:
    void Update() override;

private:
    Animator _animator;
};

} // namespace pr
