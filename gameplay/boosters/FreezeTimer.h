/*
 * Keeps the state of one countdown behind `ILevelTimer`: the time left, a pause flag and the two
 * events.
 */
#pragma once

#include "gameplay/boosters/ILevelTimer.h"

/// The freeze's own countdown, run only while the level is ticked.
class FreezeTimer final : public ILevelTimer {
public:
    void StartTimer(float time) override;
    void Pause(bool isPaused) override { _isPaused = isPaused; }
    bool IsPaused() const override { return _isPaused; }
    void Tick(float deltaTime) override;
    float CurrentValue() const override { return _timeCounter; }
    Event<float>& OnTimerTick() override { return _onTimerTick; }
    Event<>& OnTimerComplete() override { return _onTimerComplete; }

private:
    // Zero or less means idle, and ticks are ignored. The last step may overshoot: 0.01 less a
    // tick of 0.02 leaves -0.01.
    float _timeCounter = 0;
    bool _isPaused = false;
    Event<float> _onTimerTick;
    Event<> _onTimerComplete;
};
