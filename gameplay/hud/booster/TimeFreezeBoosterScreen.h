#pragma once

#include "gameplay/boosters/TimeFreezeBooster.h"
#include "gameplay/hud/booster/BoosterScreenWithHoleAndButton.h"
#include "gameplay/hud/booster/TimeFreezeBoosterAnimationHandler.h"
#include "gameplay/hud/booster/TimeFreezeBoosterScreenEffect.h"
#include "gameplay/hud/timer/TimerProgressBar.h"
#include "gameplay/hud/timer/UILevelTimerController.h"
#include "gameplay/level/SimpleTimer.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/scene/GameObject.h"

#include <memory>

/// The freeze overlay: it dims the screen around the countdown until the button is pressed, then
/// plays the ice animation, starts the freeze when the ball arrives, shows the freeze running out
/// and ends the booster after its stop animation.
class TimeFreezeBoosterScreen : public BoosterScreenWithHoleAndButton {
public:
    struct Parts {
        pr::Ref<pr::RectTransform> hole;
        pr::Ref<UIButtonDelayedClick> activateButton;
        pr::Ref<pr::RectTransform> holeForHeader;
        pr::Ref<pr::GameObject> fadeRect;
        pr::Ref<TimeFreezeBoosterScreenEffect> effect;
        pr::Ref<TimerProgressBar> progressBar;
        pr::Ref<pr::AnimatorComponent> animator;
        pr::Ref<TimeFreezeBoosterAnimationHandler> eventHandler;
        float boosterDuration = 15;
    };
    static constexpr const char* PlayTrigger = "Play";
    static constexpr const char* StopTrigger = "Stop";

    explicit TimeFreezeBoosterScreen(Parts parts);

    /// Puts the two holes over the countdown and over the header around it.
    void CenterHoleToRect(const pr::RectTransform& levelTimer, const pr::RectTransform& header);
    void PlayActivationAnimation(UILevelTimerController& timer, TimeFreezeBooster& freezeBooster);
    float BoosterDuration() const { return _boosterDuration; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBallAnimationFinish();
    void OnBoosterTimerComplete();
    void OnEffectAnimationComplete();
    void ForgetBooster();
    static void SetShown(pr::GameObject* object, bool isShown);

    pr::Ref<pr::RectTransform> _holeForHeader;
    pr::Ref<pr::GameObject> _fadeRect;
    pr::Ref<TimeFreezeBoosterScreenEffect> _effect;
    pr::Ref<TimerProgressBar> _progressBar;
    pr::Ref<pr::AnimatorComponent> _animator;
    pr::Ref<TimeFreezeBoosterAnimationHandler> _eventHandler;
    float _boosterDuration;
    std::shared_ptr<TimeFreezeBooster> _freezeBooster;
    /// The booster's countdown this overlay listens to.
    std::shared_ptr<SimpleTimer> _boosterTimer;
    pr::Ref<UILevelTimerController> _uiTimer;
};
