/*
 * Runs the level countdown display from the ticks of the timer in the screen's context.
 * OnEnableGameScreen attaches and draws the first value, each OnTimerTick updates text, bounce and
 * glow, and OnDisableGameScreen detaches and puts the glow back to rest. currentValue holds the
 * whole second last seen, which is how a tick knows that a new one has begun.
 */
#include "gameplay/hud/timer/UILevelTimerController.h"

#include "gameplay/hud/HudTexts.h"
#include "gameplay/scene/UIContextLevel.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

// Rounding to milliseconds comes before the cut to seconds: 75.4 gives 75400 and "01:15", while
// 59.9996 gives 60000 and "01:00". With hours dropped, 3661 seconds show as "01:01".
std::string UILevelTimerController::FormatTime(float seconds) {
    const auto milliseconds = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
    const std::int64_t wholeSeconds = milliseconds / 1000;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(wholeSeconds / 60 % 60),
                  static_cast<int>(wholeSeconds % 60));
    return text;
}

void UILevelTimerController::OnEnableGameScreen(const std::any& uiContext) {
    const auto* context = std::any_cast<UIContextLevel>(&uiContext);
    // A context of another type or without a timer leaves the widget as it was.
    if (!context || !context->LevelTimer) return;
    _levelTimer = context->LevelTimer;
    _levelTimer->OnTimerTick().Add({this, &UILevelTimerController::OnTimerTick});
    SetRedGlowActive(false);
    PauseRedGlowAnimation(false);
    GetGameObject().SetActive(true);
    // Set before the first tick, so that opening the screen does not cause a bounce.
    currentValue = static_cast<int>(_levelTimer->CurrentValue());
    OnTimerTick(_levelTimer->CurrentValue());
    if (pr::Text* label = _parts.timeTextStr.Get())
        label->SetText(HudTexts::Localize(_parts.localizedTextLevel));
}

void UILevelTimerController::OnDisableGameScreen() {
    if (_levelTimer) _levelTimer->OnTimerTick().Remove({this, &UILevelTimerController::OnTimerTick});
    SetRedGlowActive(false);
    PauseRedGlowAnimation(false);
    _levelTimer.reset();
    StopTextTweens();
    GetGameObject().SetActive(false);
}

void UILevelTimerController::OnTimerTick(float time) {
    if (time < 0) time = 0;
    const int seconds = static_cast<int>(time);
    if (seconds != currentValue) {
        PlayBounceAnimation();
        currentValue = seconds;
    }
    // With the limit at 10, 10.0 is still calm and 9.98 counts as 9, which starts the glow.
    SetRedGlowActive(seconds < _parts.secondsWhenNotifyLowTime);
    if (pr::Text* text = _parts.timerText.Get()) text->SetText(FormatTime(time));
}

void UILevelTimerController::PlayBounceAnimation() {
    pr::Text* text = _parts.timerText.Get();
    if (!text) return;
    pr::Transform& rect = text->GetTransform();
    // A tween still running would go on writing the scale next to the new one.
    StopTextTweens();
    rect.SetLocalScale({BounceStartScale, BounceStartScale, BounceStartScale});
    pr::Tweens::Scale(rect, 1.0f, BounceDuration);
}

void UILevelTimerController::StopTextTweens() {
    if (pr::Text* text = _parts.timerText.Get())
        pr::Tweens::Kill(static_cast<const pr::SceneObject*>(&text->GetTransform()));
}

bool UILevelTimerController::IsRedGlowActive() const {
    const pr::AnimatorComponent* animator = _parts.animator.Get();
    return animator && animator->IsActiveAndEnabled();
}

void UILevelTimerController::SetRedGlowActive(bool isActive) {
    pr::AnimatorComponent* animator = _parts.animator.Get();
    if (isActive) {
        // Reached on every tick of low time, so the trigger is fired just when the animator was
        // off.
        if (animator && !animator->IsActiveAndEnabled()) {
            animator->SetEnabled(true);
            animator->SetTrigger(PlayTrigger);
        }
        return;
    }
    if (animator && animator->IsActiveAndEnabled()) {
        animator->ResetTrigger(PlayTrigger);
        animator->GetAnimator().Rebind();
        animator->SetEnabled(false);
    }
    // Done even if the animator was already off, so the call on opening hides the glow as well.
    if (pr::UIImage* glow = _parts.redGlow.Get()) {
        pr::Color color = glow->GetColor();
        color.a = 0;
        glow->SetColor(color);
    }
    if (pr::UIImage* partTwo = _parts.redGlowPartTwo.Get()) partTwo->SetColor({1, 1, 1, 1});
}

void UILevelTimerController::PauseRedGlowAnimation(bool isPaused) {
    if (pr::AnimatorComponent* animator = _parts.animator.Get())
        animator->GetAnimator().SetSpeed(isPaused ? 0.0f : 1.0f);
}
