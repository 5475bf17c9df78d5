/*
 * Counts down by each tick's time, reporting every step, and completes on the tick that reaches
 * zero or less.
 */
#include "gameplay/boosters/FreezeTimer.h"

void FreezeTimer::StartTimer(float time) {
    _timeCounter = time;
    _onTimerTick.Invoke(time);
    _isPaused = false;
}

void FreezeTimer::Tick(float deltaTime) {
    if (_timeCounter <= 0 || _isPaused) return;
    _timeCounter -= deltaTime;
    _onTimerTick.Invoke(_timeCounter);
    if (_timeCounter <= 0) _onTimerComplete.Invoke();
}
