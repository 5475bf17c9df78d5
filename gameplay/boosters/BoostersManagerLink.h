/*
 * Lets code that knows only `IBoostersManager` drive a scene component whose lifetime it does not
 * control. The link holds nothing but a reference, and every override goes through it.
 */
#pragma once

#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/level/IBoostersManager.h"
#include "platform/scene/Ref.h"

/// The level controller's link to the level's `BoostersManager` component; it does nothing once
/// the component is gone.
class BoostersManagerLink : public IBoostersManager {
public:
    explicit BoostersManagerLink(pr::Ref<BoostersManager> manager) : _manager(std::move(manager)) {}

    void Initialize(GameFieldManager* gameFieldManager,
                    const std::shared_ptr<SimpleTimer>& levelTimer) override;
    void ActivateBooster(const std::string& boosterId) override;
    void CancelBooster(const std::string& id) override;
    void ProcessTouch(pr::Vector2 pos, bool isStarted) override;
    void Tick(float deltaTime) override;
    void Dispose() override;
    // The three event getters return pointers because there may be no event to give: test for null
    // before subscribing or unsubscribing.
    Event<IGameBooster&>* OnBoosterActivationStarted() override;
    Event<IGameBooster&>* OnBoosterActivationComplete() override;
    Event<IGameBooster&>* OnBoosterComplete() override;

private:
    pr::Ref<BoostersManager> _manager;
};
