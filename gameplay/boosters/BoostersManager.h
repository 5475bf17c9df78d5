#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/boosters/ITickListener.h"
#include "gameplay/boosters/ITouchListener.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/level/IGameBooster.h"
#include "gameplay/level/SimpleTimer.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The level's boosters: makes the booster an id names, feeds it the level's touches and ticks,
/// and passes its three events on to the level.
class BoostersManager : public pr::Component {
public:
    /// The templates the boosters copy their effects from.
    struct Parts {
        std::string scissorsTemplate;
        std::string fanTemplate;
    };

    explicit BoostersManager(Parts parts)
        : _scissorsTemplate(std::move(parts.scissorsTemplate)), _fanTemplate(std::move(parts.fanTemplate)) {}

    void Initialize(GameFieldManager& gameFieldManager, std::shared_ptr<SimpleTimer> levelTimer);
    void ActivateBooster(const std::string& boosterId);
    /// Withdraws a cut-rope booster that still waits for its tap; other ids do nothing.
    void CancelBooster(const std::string& id);
    void ProcessTouch(pr::Vector2 pos, bool isStarted);
    void Tick(float deltaTime);
    void Dispose();

    /// Boosters made and not yet complete, oldest first.
    const std::vector<std::shared_ptr<IGameBooster>>& ActiveBoosters() const { return _activeBoosters; }

    Event<IGameBooster&> OnBoosterActivationStarted;
    Event<IGameBooster&> OnBoosterActivationComplete;
    Event<IGameBooster&> OnBoosterComplete;

protected:
    void OnDestroy() override { ReleaseBoosters(); }

private:
    void OnBoosterActivationStartedHandler(IGameBooster& booster);
    void OnBoosterActivationCompleteHandler(IGameBooster& booster);
    void OnBoosterCompleteHandler(IGameBooster& booster);
    void Subscribe(IGameBooster& booster);
    void Unsubscribe(IGameBooster& booster);
    /// Takes the booster out of every list; it stays alive while its own code still runs.
    void Forget(const IGameBooster& booster);
    /// Every booster still holding a handler of the manager lets go of it.
    void ReleaseBoosters();

    pr::Ref<GameFieldManager> _gameFieldManager;
    std::shared_ptr<SimpleTimer> _levelTimer;
    std::string _scissorsTemplate;
    std::string _fanTemplate;
    std::vector<std::shared_ptr<IGameBooster>> _activeBoosters;
    std::vector<std::weak_ptr<ITouchListener>> _touchListeners;
    std::vector<std::weak_ptr<ITickListener>> _tickListeners;
    /// Complete boosters that may still report the end of their activation.
    std::vector<std::weak_ptr<IGameBooster>> _completedBoosters;
};
