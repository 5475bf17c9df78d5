#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>

class GameFieldManager;
class IGameBooster;
class SimpleTimer;

/// What the level controller needs of the level's booster manager: it gives it the field and the
/// timer, forwards touches, ticks and the overlay's requests, and relays its three booster events.
class IBoostersManager {
public:
    virtual ~IBoostersManager() = default;

    /// `levelTimer` lives as long as the level, which disposes its boosters before it goes.
    virtual void Initialize(GameFieldManager* gameFieldManager,
                            const std::shared_ptr<SimpleTimer>& levelTimer) = 0;
    virtual void ActivateBooster(const std::string& boosterId) = 0;
    virtual void CancelBooster(const std::string& id) = 0;
    virtual void ProcessTouch(pr::Vector2 pos, bool isStarted) = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;

    /// None once the manager is gone.
    virtual Event<IGameBooster&>* OnBoosterActivationStarted() = 0;
    virtual Event<IGameBooster&>* OnBoosterActivationComplete() = 0;
    virtual Event<IGameBooster&>* OnBoosterComplete() = 0;
};
