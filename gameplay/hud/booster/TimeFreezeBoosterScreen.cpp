/*
 * Runs the freeze overlay as a chain of events. The dimmed screen waits for
 * PlayActivationAnimation; the ball event then starts the freeze and its progress bar, the end of
 * the booster's timer triggers the stop animation, and the effect's completion event ends the
 * booster and hides the overlay. The booster, its timer and the level timer are held for one run:
 * PlayActivationAnimation and OnBallAnimationFinish set them, OnDisable clears them.
 */
#include "gameplay/hud/booster/TimeFreezeBoosterScreen.h"

#include "gameplay/hud/HudRects.h"
#include "platform/log/Log.h"

TimeFreezeBoosterScreen::TimeFreezeBoosterScreen(Parts parts)
    : BoosterScreenWithHoleAndButton(std::move(parts.hole), std::move(parts.activateButton)),
      _holeForHeader(std::move(parts.holeForHeader)), _fadeRect(std::move(parts.fadeRect)),
      _effect(std::move(parts.effect)), _progressBar(std::move(parts.progressBar)),
      _animator(std::move(parts.animator)), _eventHandler(std::move(parts.eventHandler)),
      _boosterDuration(parts.boosterDuration) {}

// Accepts null, which the callers pass for a part that is not there.
void TimeFreezeBoosterScreen::SetShown(pr::GameObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void TimeFreezeBoosterScreen::CenterHoleToRect(const pr::RectTransform& levelTimer,
                                               const pr::RectTransform& header) {
    if (pr::RectTransform* hole = Hole()) HudRects::PlaceOver(*hole, levelTimer.WorldRect());
    if (pr::RectTransform* hole = _holeForHeader.Get()) HudRects::PlaceOver(*hole, header.WorldRect());
}

void TimeFreezeBoosterScreen::OnEnable() {
    // The base call connects the button; without it a press would not run the overlay's action.
    BoosterScreenWithHoleAndButton::OnEnable();
    SetShown(_fadeRect.Get(), true);
    SetShown(_effect ? &_effect->GetGameObject() : nullptr, false);
    if (TimeFreezeBoosterAnimationHandler* handler = _eventHandler.Get()) {
        handler->OnBallAnimationFinish.Add({this, &TimeFreezeBoosterScreen::OnBallAnimationFinish});
        handler->OnEffectAnimationComplete.Add({this, &TimeFreezeBoosterScreen::OnEffectAnimationComplete});
    }
}

void TimeFreezeBoosterScreen::PlayActivationAnimation(UILevelTimerController& timer,
                                                      TimeFreezeBooster& freezeBooster) {
    SetShown(_fadeRect.Get(), false);
    SetShown(_effect ? &_effect->GetGameObject() : nullptr, true);
    // The booster comes as a plain reference, so shared ownership is taken from its own weak
    // pointer. The lock gives null when no shared_ptr owns the booster; the animation then still
    // plays, and the later steps pass over the booster.
    _freezeBooster = std::dynamic_pointer_cast<TimeFreezeBooster>(freezeBooster.weak_from_this().lock());
    if (!_freezeBooster)
        pr::Log::Error(
            "The freeze overlay was handed a booster the level does not hold; it plays without it");
    _uiTimer = pr::Ref<UILevelTimerController>(timer);
    if (pr::AnimatorComponent* animator = _animator.Get()) {
        // Has to come before the trigger, since OnDisable leaves the animator switched off.
        animator->SetEnabled(true);
        animator->SetTrigger(PlayTrigger);
    }
    timer.PauseRedGlowAnimation(true);
}

void TimeFreezeBoosterScreen::OnBallAnimationFinish() {
    if (!_freezeBooster) return;
    // The booster is told the duration before its timer is read. The progress bar gets the same
    // duration, so the bar and the freeze are given one length.
    _freezeBooster->OnUIActivationAnimationComplete(_boosterDuration);
    _boosterTimer = _freezeBooster->Timer();
    if (_boosterTimer)
        _boosterTimer->OnTimerComplete().Add({this, &TimeFreezeBoosterScreen::OnBoosterTimerComplete});
    if (TimerProgressBar* bar = _progressBar.Get()) {
        bar->GetGameObject().SetActive(true);
        bar->Prepare(_boosterDuration, _boosterTimer);
    }
}

void TimeFreezeBoosterScreen::OnBoosterTimerComplete() {
    if (pr::AnimatorComponent* animator = _animator.Get()) animator->SetTrigger(StopTrigger);
}

void TimeFreezeBoosterScreen::OnEffectAnimationComplete() {
    // Hide comes last because it leads to OnDisable, where ForgetBooster clears the booster and
    // the level timer used here.
    if (_freezeBooster) _freezeBooster->InvokeOnBoosterComplete();
    if (UILevelTimerController* timer = _uiTimer.Get()) timer->PauseRedGlowAnimation(false);
    Hide();
}

void TimeFreezeBoosterScreen::OnDisable() {
    BoosterScreenWithHoleAndButton::OnDisable();
    if (TimeFreezeBoosterAnimationHandler* handler = _eventHandler.Get()) {
        handler->OnBallAnimationFinish.Remove({this, &TimeFreezeBoosterScreen::OnBallAnimationFinish});
        handler->OnEffectAnimationComplete.Remove(
            {this, &TimeFreezeBoosterScreen::OnEffectAnimationComplete});
    }
    ForgetBooster();
    if (pr::AnimatorComponent* animator = _animator.Get()) {
        animator->SetEnabled(false);
        animator->GetAnimator().Rebind();
        animator->GetAnimator().Update(0);
    }
    SetShown(_fadeRect.Get(), false);
    SetShown(_effect ? &_effect->GetGameObject() : nullptr, false);
    SetShown(_progressBar ? &_progressBar->GetGameObject() : nullptr, false);
}

void TimeFreezeBoosterScreen::ForgetBooster() {
    // Unsubscribed before the pointer is dropped, since another owner can keep the timer running
    // after that.
    if (_boosterTimer)
        _boosterTimer->OnTimerComplete().Remove({this, &TimeFreezeBoosterScreen::OnBoosterTimerComplete});
    _boosterTimer.reset();
    _freezeBooster.reset();
    _uiTimer.Reset();
}
