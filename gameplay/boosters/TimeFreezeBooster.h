#pragma once

#include "gameplay/boosters/FreezeTimer.h"
#include "gameplay/boosters/GameBooster.h"
#include "gameplay/boosters/ILevelTimer.h"
#include "gameplay/boosters/ITickListener.h"
#include "gameplay/field/GameFieldManager.h"
#include "platform/scene/Ref.h"

#include <memory>

/// Holds the level countdown while a countdown of its own runs; the overlay starts that
/// countdown when its activation animation ends and ends the booster after its stop animation.
class TimeFreezeBooster final : public GameBooster, public ITickListener {
public:
    TimeFreezeBooster();

    /// `levelTimer` belongs to the level, which disposes the booster before it goes.
    void Boost(GameFieldManager& gameField, ILevelTimer& levelTimer);
    void OnUIActivationAnimationComplete(float duration);
    void InvokeOnBoosterComplete() { RaiseComplete(); }
    void Tick(float deltaTime) override;
    void Dispose() override;
    /// The freeze's own countdown, for the overlay's progress bar.
    ILevelTimer* Timer() const { return _timer.get(); }

private:
    void OnTimerComplete();

    std::unique_ptr<ILevelTimer> _timer;
    ILevelTimer* _levelTimer = nullptr;
    pr::Ref<GameFieldManager> _gameField;
};
