/*
 * Stands between the animator and the freeze overlay: a named timeline event calls one of the two
 * public methods, which raises the event that TimeFreezeBoosterScreen subscribes to while it is
 * enabled.
 */
#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/NamedEventListeners.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

/// Turns the two timeline events of the freeze overlay's animation into events of its own.
class TimeFreezeBoosterAnimationHandler : public pr::Component {
public:
    // The names must match those the animation sends. Without the first the overlay does not start
    // the freeze, and without the second it does not end the booster and hide itself.
    static constexpr const char* BallAnimationFinishEvent = "AnimatorOnBallAnimationFinish";
    static constexpr const char* EffectAnimationCompleteEvent = "AnimatorOnEffectAnimationComplete";

    explicit TimeFreezeBoosterAnimationHandler(pr::Ref<pr::AnimatorComponent> animator)
        : _animator(std::move(animator)) {}

    void AnimatorOnBallAnimationFinish() { OnBallAnimationFinish.Invoke(); }
    void AnimatorOnEffectAnimationComplete() { OnEffectAnimationComplete.Invoke(); }

    Event<> OnBallAnimationFinish;
    Event<> OnEffectAnimationComplete;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    pr::Ref<pr::AnimatorComponent> _animator;
    // The ids that Add returned, needed for Remove; 0 until Awake has run.
    pr::NamedEventListeners::Id _ballListener = 0;
    pr::NamedEventListeners::Id _effectListener = 0;
};
