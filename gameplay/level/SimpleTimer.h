#pragma once

#include "foundation/utilities/events/Event.h"

/// The level's countdown in seconds. It completes once each time its counter is set: ticks after
/// completion do nothing until the counter is set again.
class SimpleTimer {
public:
    /// Sets the counter, reports it and unpauses.
    void StartTimer(float time);
    /// A paused timer ignores ticks (the freeze booster holds it this way).
    void Pause(bool isPaused) { _isPaused = isPaused; }
    /// Counts down by `deltaTime` and reports the new value, which may go below 0 on the last tick;
    /// nothing while paused or once the counter is at 0 or below.
    void Tick(float deltaTime);

    float CurrentValue() const { return _timeCounter; }
    bool IsPaused() const { return _isPaused; }

    Event<float> OnTimerTick;
    Event<> OnTimerComplete;

private:
    float _timeCounter = 0;
    bool _isPaused = false;
};
