#pragma once

#include "gameplay/hud/IUIOnGameScreenWithContext.h"
#include "gameplay/level/SimpleTimer.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

#include <any>
#include <memory>
#include <string>

/// The level countdown at the top of the game screen: minutes and seconds left, a bounce at
/// every whole second and a red glow in the last seconds.
class UILevelTimerController : public pr::Component, public IUIOnGameScreenWithContext {
public:
    struct Parts {
        pr::Ref<pr::RectTransform> thisRect;
        pr::Ref<pr::Text> timerText;
        pr::Ref<pr::Text> timeTextStr;
        std::string localizedTextLevel;
        pr::Ref<pr::AnimatorComponent> animator;
        pr::Ref<pr::UIImage> redGlow;
        pr::Ref<pr::UIImage> redGlowPartTwo;
        int secondsWhenNotifyLowTime = 10;
    };
    static constexpr const char* PlayTrigger = "Play";
    static constexpr float BounceStartScale = 0.8f;
    static constexpr float BounceDuration = 0.3f;

    explicit UILevelTimerController(Parts parts) : _parts(std::move(parts)) {}

    void OnEnableGameScreen(const std::any& uiContext) override;
    void OnDisableGameScreen() override;
    void SetRedGlowActive(bool isActive);
    /// Holds the glow where it is (speed 0) or lets it run (speed 1).
    void PauseRedGlowAnimation(bool isPaused);
    void PlayBounceAnimation();
    pr::RectTransform* TimerRect() const { return _parts.thisRect.Get(); }
    bool IsRedGlowActive() const;

    /// "mm:ss" of a time left in seconds, rounded to the millisecond; hours are dropped.
    static std::string FormatTime(float seconds);

private:
    void OnTimerTick(float time);
    void StopTextTweens();

    Parts _parts;
    std::shared_ptr<SimpleTimer> _levelTimer;
    int currentValue = 0;
};
