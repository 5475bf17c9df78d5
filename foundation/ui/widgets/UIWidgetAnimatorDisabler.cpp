/*
 * Switches the animator off at the end-of-animation event and on again when the widget is
 * disabled. The name of the finished state links the two steps; an empty name means no animation
 * has ended since the last disable.
 */
#include "foundation/ui/widgets/UIWidgetAnimatorDisabler.h"

#include "platform/scene/GameObject.h"

void UIWidgetAnimatorDisabler::Awake() {
    _animator = GetComponent<pr::AnimatorComponent>();
    if (pr::AnimatorComponent* animator = _animator.Get())
        _listener = animator->Events().Add(CompletedEventName, [this] { OnAnimationCompleted(); });
}

void UIWidgetAnimatorDisabler::OnAnimationCompleted() {
    pr::AnimatorComponent* animator = _animator.Get();
    if (!animator) return;
    _completedState = animator->GetAnimator().CurrentStateName();
    animator->SetEnabled(false);
}

void UIWidgetAnimatorDisabler::OnDisable() {
    pr::AnimatorComponent* animator = _animator.Get();
    if (!animator) return;
    animator->SetEnabled(true);
    // Rewinds the finished state; if none finished, the animator is only enabled and keeps its
    // place.
    if (!_completedState.empty()) animator->Play(_completedState, 0);
    _completedState.clear();
}

void UIWidgetAnimatorDisabler::OnDestroy() {
    if (pr::AnimatorComponent* animator = _animator.Get()) animator->Events().Remove(_listener);
}
