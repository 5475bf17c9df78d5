#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/boosters/ILevelTimer.h"

/// The level's countdown in seconds. It completes once each time its counter is set: ticks after
/// completion do nothing until the counter is set again.
class SimpleTimer final : public ILevelTimer {
public:
    /// Sets the counter, reports it and unpauses.
    void StartTimer(float time) override;
    /// A paused timer ignores ticks (the freeze booster holds it this way).
    void Pause(bool isPaused) override { _isPaused = isPaused; }
    bool IsPaused() const override { return _isPaused; }
    /// Counts down by `deltaTime` and reports the new value, which may go below 0 on the last tick;
    /// nothing while paused or once the counter is at 0 or below.
    void Tick(float deltaTime) override;
    float CurrentValue() const override { return _timeCounter; }

    Event<float>& OnTimerTick() override { return _onTimerTick; }
    Event<>& OnTimerComplete() override { return _onTimerComplete; }

private:
    float _timeCounter = 0;
    bool _isPaused = false;
    Event<float> _onTimerTick;
    Event<> _onTimerComplete;
};
