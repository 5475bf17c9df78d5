/*
 * Boost pauses the level timer and locks the input, then OnUIActivationAnimationComplete starts
 * the booster's own timer and gives the input back. Tick drives that timer, and its completion
 * resumes the level timer; the booster's end is raised separately, through
 * InvokeOnBoosterComplete.
 */
#include "gameplay/boosters/TimeFreezeBooster.h"

TimeFreezeBooster::TimeFreezeBooster() : _timer(std::make_shared<SimpleTimer>()) {
    // The handler is bound to a plain this, so OnTimerComplete and Dispose each remove it with the
    // same object and method pair.
    _timer->OnTimerComplete().Add({this, &TimeFreezeBooster::OnTimerComplete});
}

void TimeFreezeBooster::Boost(GameFieldManager& gameField, std::shared_ptr<SimpleTimer> levelTimer) {
    _levelTimer = std::move(levelTimer);
    _gameField = pr::Ref<GameFieldManager>(gameField);
    gameField.LockGameFieldInput(true);
    if (_levelTimer) _levelTimer->Pause(true);
    RaiseActivationStarted();
}

void TimeFreezeBooster::OnUIActivationAnimationComplete(float duration) {
    if (_timer) _timer->StartTimer(duration);
    if (GameFieldManager* field = _gameField.Get()) field->LockGameFieldInput(false);
    RaiseActivationComplete();
}

void TimeFreezeBooster::Tick(float deltaTime) {
    if (_timer) _timer->Tick(deltaTime);
}

void TimeFreezeBooster::OnTimerComplete() {
    if (_timer) _timer->OnTimerComplete().Remove({this, &TimeFreezeBooster::OnTimerComplete});
    if (_levelTimer) _levelTimer->Pause(false);
}

void TimeFreezeBooster::Dispose() {
    // The level timer goes with its level; it is left as it is.
    if (_timer) _timer->OnTimerComplete().Remove({this, &TimeFreezeBooster::OnTimerComplete});
    _timer.reset();
    _levelTimer.reset();
    _gameField.Reset();
}
