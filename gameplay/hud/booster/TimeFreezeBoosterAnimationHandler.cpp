/*
 * Listens for two named events of the animator from Awake to OnDestroy and forwards each to the
 * matching event of this component.
 */
#include "gameplay/hud/booster/TimeFreezeBoosterAnimationHandler.h"

void TimeFreezeBoosterAnimationHandler::Awake() {
    pr::AnimatorComponent* animator = _animator.Get();
    if (!animator) return;
    _ballListener =
        animator->Events().Add(BallAnimationFinishEvent, [this] { AnimatorOnBallAnimationFinish(); });
    _effectListener =
        animator->Events().Add(EffectAnimationCompleteEvent, [this] { AnimatorOnEffectAnimationComplete(); });
}

// The listeners capture `this`, so they have to be removed before the component is gone.
void TimeFreezeBoosterAnimationHandler::OnDestroy() {
    if (pr::AnimatorComponent* animator = _animator.Get()) {
        animator->Events().Remove(_ballListener);
        animator->Events().Remove(_effectListener);
    }
}
