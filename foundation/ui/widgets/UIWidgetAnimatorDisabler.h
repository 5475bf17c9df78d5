#pragma once

#include "platform/render/AnimatorComponent.h"
#include "platform/render/NamedEventListeners.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

/// Stops the animator on its object when its animation reports its end ("OnAnimationCompleted"),
/// and starts it again when the widget is disabled, so the animation plays again the next time the
/// object is shown.
class UIWidgetAnimatorDisabler : public pr::Component {
public:
    static constexpr const char* CompletedEventName = "OnAnimationCompleted";

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAnimationCompleted();

    pr::Ref<pr::AnimatorComponent> _animator;
    pr::NamedEventListeners::Id _listener = 0;
    /// The state whose end stopped the animator; it is played from its start when re-enabled.
    std::string _completedState;
};
