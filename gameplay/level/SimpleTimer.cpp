/*
 * Counts the time down; listeners hear each new value before the completion that may follow it.
 */
#include "gameplay/level/SimpleTimer.h"

void SimpleTimer::StartTimer(float time) {
    _timeCounter = time;
    _onTimerTick.Invoke(_timeCounter);
    _isPaused = false;
}

void SimpleTimer::Tick(float deltaTime) {
    if (_timeCounter <= 0 || _isPaused) return;
    _timeCounter -= deltaTime;
    _onTimerTick.Invoke(_timeCounter);
    if (_timeCounter <= 0) _onTimerComplete.Invoke();
}
