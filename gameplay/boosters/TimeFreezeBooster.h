#pragma once

#include "gameplay/boosters/GameBooster.h"
#include "gameplay/boosters/ITickListener.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/level/SimpleTimer.h"
#include "platform/scene/Ref.h"

#include <memory>

/// Holds the level countdown while a countdown of its own runs; the overlay starts that
/// countdown when its activation animation ends and ends the booster after its stop animation.
class TimeFreezeBooster final : public GameBooster, public ITickListener {
public:
    TimeFreezeBooster();

    void Boost(GameFieldManager& gameField, std::shared_ptr<SimpleTimer> levelTimer);
    void OnUIActivationAnimationComplete(float duration);
    void InvokeOnBoosterComplete() { RaiseComplete(); }
    void Tick(float deltaTime) override;
    void Dispose() override;
    /// The freeze's own countdown, for the overlay's progress bar.
    const std::shared_ptr<SimpleTimer>& Timer() const { return _timer; }

private:
    void OnTimerComplete();

    std::shared_ptr<SimpleTimer> _timer;
    std::shared_ptr<SimpleTimer> _levelTimer;
    pr::Ref<GameFieldManager> _gameField;
};
