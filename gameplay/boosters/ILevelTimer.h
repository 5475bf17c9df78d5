#pragma once

#include "foundation/utilities/events/Event.h"

/// What the boosters need of a countdown: the level's own, which the freeze holds, and the one
/// the freeze runs. A paused countdown ignores its ticks.
class ILevelTimer {
public:
    virtual ~ILevelTimer() = default;

    /// Sets the counter, reports it and unpauses.
    virtual void StartTimer(float time) = 0;
    virtual void Pause(bool isPaused) = 0;
    virtual bool IsPaused() const = 0;
    /// Counts down unless paused or run out; completion is reported once per start.
    virtual void Tick(float deltaTime) = 0;
    virtual float CurrentValue() const = 0;
    virtual Event<float>& OnTimerTick() = 0;
    virtual Event<>& OnTimerComplete() = 0;
};
