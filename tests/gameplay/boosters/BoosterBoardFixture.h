#pragma once

#include "foundation/messages/BoosterMessages.h"
#include "foundation/utilities/events/Callback.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/grid/PinSlotsGrid.h"
#include "gameplay/level/SimpleTimer.h"
#include "gameplay/ropes/RopeComponent.h"
#include "platform/ropes/ScriptedRopeSolver.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeSolverComponent.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace boosters_test {

/// Stands in for the game scene and the in-level interface around a level's boosters: it turns
/// the overlay's messages into calls on the level and the boosters' events into the bus messages
/// the economy and the bar act on, and keeps every booster message in the order it went out.
class BoosterMessageRelay {
public:
    BoosterMessageRelay(BoostersManager& manager, GameFieldManager& field);
    ~BoosterMessageRelay();

    /// The level's tick while no overlay holds it.
    void Tick(float deltaTime);
    bool IsActivatingBooster() const { return _isActivatingBooster; }

    /// "lock <id> on|off", "started <id>", "activated <id>", "used <id>".
    std::vector<std::string> Sent;

private:
    void Started(IGameBooster& booster);
    void ActivationComplete(IGameBooster& booster);
    void Complete(IGameBooster& booster);

    BoostersManager& _manager;
    GameFieldManager& _field;
    bool _isActivatingBooster = false;
    Callback<void(MessageBoosterUIScreenShown)> _onShown;
    Callback<void(MessageBoosterUIScreenActivate)> _onActivate;
    Callback<void(MessageBoosterUIActivationCanceled)> _onCanceled;
    Callback<void(MessageLevelBoosterActivationComplete)> _onActivationComplete;
    Callback<void(MessageGameLockBooster&)> _onLock;
    Callback<void(MessageLevelBoosterActivationStarted)> _onStarted;
    Callback<void(MessageUseBoosterResponse&)> _onUsed;
};

/// A level with a scripted rope solver, a camera above a 2 x 2 grid, ropes without pins (their
/// collapses end at once) and the level's boosters, the overlay messages wired as in the game.
class BoosterBoard : public pr::test::EngineFixture {
public:
    void SetUp() override;
    void TearDown() override;

    /// A rope of `elements` rope elements, each a physics rope of `structural` structural elements.
    /// Without its control an element keeps its physics rope after its collapse, as a rope does
    /// while its removal animation still runs.
    RopeComponent& MakeRope(const std::string& name, int elements, int structural = 4,
                            bool withControl = true);
    /// Builds the field over the ropes made so far and lets the solver start.
    void StartLevel();

    /// What the bar and the overlay send when the player uses a booster and confirms it.
    void UseBooster(const std::string& id);
    void CancelBooster(const std::string& id);
    /// A touch whose rope query the solver's next step answers with `hit` (none: a miss).
    void TapRope(pr::RopeActorComponent* hit);
    /// Answers the pending rope query in the solver's next step.
    void AnswerQuery(pr::RopeActorComponent* hit);
    void RunLevelSeconds(double seconds);
    /// Level frames until `message` has gone out, at most `seconds`; whether it did.
    bool RunUntilSent(const std::string& message, double seconds);
    void RunLevelFrame();
    /// The last booster message sent, empty when none was.
    std::string LastSent() const { return relay->Sent.empty() ? std::string() : relay->Sent.back(); }

    pr::RopeActorComponent& Actor(RopeComponent& rope, size_t element);

    pr::GameObject* level = nullptr;
    pr::RopeSolverComponent* solver = nullptr;
    pr::ScriptedRopeSolver* scripted = nullptr;
    GameCameraComponent* camera = nullptr;
    PinSlotsGrid* grid = nullptr;
    GameFieldManager* field = nullptr;
    BoostersManager* boosters = nullptr;
    std::shared_ptr<SimpleTimer> levelTimer = std::make_shared<SimpleTimer>();
    std::vector<pr::Ref<RopeComponent>> ropes;
    std::unique_ptr<BoosterMessageRelay> relay;
};

} // namespace boosters_test
