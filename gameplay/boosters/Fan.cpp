/*
 * Ties the animator's named events to two one-shot callbacks. `PlayFanAnimations` stores them and
 * sets the trigger; the start event then hands over the move time, and the complete event destroys
 * the fan's object and reports the end.
 */
#include "gameplay/boosters/Fan.h"

#include "platform/scene/GameObject.h"

#include <string>
#include <utility>

void Fan::Awake() {
    pr::AnimatorComponent* animator = _animator.Get();
    if (!animator) return;
    // The listeners capture a plain `this`, so their ids are kept for `OnDestroy` to remove them.
    _startListener = animator->Events().Add(std::string(StartEvent), [this] { OnAnimatorStart(); });
    _completeListener = animator->Events().Add(std::string(CompleteEvent), [this] { OnAnimatorComplete(); });
}

void Fan::OnDestroy() {
    if (pr::AnimatorComponent* animator = _animator.Get()) {
        animator->Events().Remove(_startListener);
        animator->Events().Remove(_completeListener);
    }
}

void Fan::PlayFanAnimations(std::function<void(float)> onStart, std::function<void()> onComplete) {
    _onStart = std::move(onStart);
    _onComplete = std::move(onComplete);
    if (pr::AnimatorComponent* animator = _animator.Get()) animator->SetTrigger(PlayTrigger);
}

void Fan::OnAnimatorStart() {
    // Each callback runs once, however often the animation passes its event.
    if (std::function<void(float)> start = std::exchange(_onStart, nullptr)) start(_moveTime);
}

void Fan::OnAnimatorComplete() {
    // Moved into a local first, so the call below does not depend on the fan's members after
    // `Destroy`.
    std::function<void()> complete = std::exchange(_onComplete, nullptr);
    pr::Destroy(GetGameObject());
    if (complete) complete();
}
