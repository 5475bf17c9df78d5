/*
 * Builds a small level for booster tests and drives it by hand. UseBooster and CancelBooster send
 * overlay messages over the bus, the relay turns them into calls on the manager and the field, and
 * the manager's events come back through the relay as bus messages logged in Sent. SetUp makes the
 * solver, camera and grid; ropes are then added with MakeRope, and StartLevel must follow before
 * any booster call, since it creates the field, the manager and the relay.
 */
#include "tests/gameplay/boosters/BoosterBoardFixture.h"

#include "foundation/messages/MessageManager.h"
#include "gameplay/boosters/BoosterTemplates.h"
#include "gameplay/field/BoardLayers.h"
#include "gameplay/grid/GridDotweenAnimationsComponent.h"
#include "gameplay/ropes/RopeControlComponent.h"
#include "gameplay/ropes/RopeElement.h"
#include "platform/math/Quaternion.h"
#include "platform/render/CameraComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <memory>

namespace boosters_test {
namespace {
MessageUseBoosterResponse UseResponse(const std::string& id) {
    MessageUseBoosterResponse message;
    message.BoosterId = id;
    message.IsUsed = true;
    return message;
}

MessageGameLockBooster LockMessage(const std::string& id, bool isLocked) {
    MessageGameLockBooster message;
    message.BoosterId = id;
    message.IsLocked = isLocked;
    return message;
}

// The message keeps only a pointer, so the booster must outlive its dispatch.
template <class M> M Carrying(IGameBooster& booster) {
    M message;
    message.Booster = &booster;
    return message;
}

MessageBoosterUIScreenActivate ActivateMessage(const std::string& id) {
    MessageBoosterUIScreenActivate message;
    message.BoosterId = id;
    return message;
}

MessageBoosterUIActivationCanceled CancelMessage(const std::string& id) {
    MessageBoosterUIActivationCanceled message;
    message.BoosterID = id;
    return message;
}
} // namespace

// The callbacks are members because the destructor has to unregister the same ones. Bus messages
// and the manager's own events are wired separately: Started, ActivationComplete and Complete
// translate the events, while the callbacks handle and log the messages.
BoosterMessageRelay::BoosterMessageRelay(BoostersManager& manager, GameFieldManager& field)
    : _manager(manager), _field(field) {
    _onShown = [this](MessageBoosterUIScreenShown) {
        // While this flag is up, neither the manager nor the level timer ticks; a cancel or a
        // completed activation lowers it.
        _isActivatingBooster = true;
        _field.LockGameFieldInput(true);
    };
    _onActivate = [this](MessageBoosterUIScreenActivate message) {
        _manager.ActivateBooster(message.BoosterId);
    };
    _onCanceled = [this](MessageBoosterUIActivationCanceled message) {
        _isActivatingBooster = false;
        _manager.CancelBooster(message.BoosterID);
        _field.LockGameFieldInput(false);
    };
    // The interface answers the end of an activation with the use, on which stock is taken.
    _onActivationComplete = [this](MessageLevelBoosterActivationComplete message) {
        // Logged before the dispatch, so "activated" stands ahead of "used" in Sent even when the
        // handlers run inside the dispatch.
        Sent.push_back("activated " + message.Booster->ID());
        MessageManager<MessageUseBoosterResponse>::Dispatch(UseResponse(message.Booster->ID()));
    };
    _onLock = [this](MessageGameLockBooster& message) {
        Sent.push_back("lock " + message.BoosterId + (message.IsLocked ? " on" : " off"));
    };
    _onStarted = [this](MessageLevelBoosterActivationStarted message) {
        Sent.push_back("started " + message.Booster->ID());
    };
    _onUsed = [this](MessageUseBoosterResponse& message) {
        // A response that reports no use leaves no entry.
        if (message.IsUsed) Sent.push_back("used " + message.BoosterId);
    };
    MessageManager<MessageBoosterUIScreenShown>::Register(_onShown);
    MessageManager<MessageBoosterUIScreenActivate>::Register(_onActivate);
    MessageManager<MessageBoosterUIActivationCanceled>::Register(_onCanceled);
    MessageManager<MessageLevelBoosterActivationComplete>::Register(_onActivationComplete);
    MessageManager<MessageGameLockBooster>::Register(_onLock);
    MessageManager<MessageLevelBoosterActivationStarted>::Register(_onStarted);
    MessageManager<MessageUseBoosterResponse>::Register(_onUsed);
    manager.OnBoosterActivationStarted.Add({this, &BoosterMessageRelay::Started});
    manager.OnBoosterActivationComplete.Add({this, &BoosterMessageRelay::ActivationComplete});
    manager.OnBoosterComplete.Add({this, &BoosterMessageRelay::Complete});
}

// The bus is reached through static calls and its callbacks capture this relay, so one left
// registered could be called after the relay is gone.
BoosterMessageRelay::~BoosterMessageRelay() {
    MessageManager<MessageBoosterUIScreenShown>::UnRegister(_onShown);
    MessageManager<MessageBoosterUIScreenActivate>::UnRegister(_onActivate);
    MessageManager<MessageBoosterUIActivationCanceled>::UnRegister(_onCanceled);
    MessageManager<MessageLevelBoosterActivationComplete>::UnRegister(_onActivationComplete);
    MessageManager<MessageGameLockBooster>::UnRegister(_onLock);
    MessageManager<MessageLevelBoosterActivationStarted>::UnRegister(_onStarted);
    MessageManager<MessageUseBoosterResponse>::UnRegister(_onUsed);
}

void BoosterMessageRelay::Tick(float deltaTime) {
    if (!_isActivatingBooster) _manager.Tick(deltaTime);
}

// The lock goes out first, so Sent shows "lock ... on" ahead of "started ..." for the same
// booster.
void BoosterMessageRelay::Started(IGameBooster& booster) {
    MessageManager<MessageGameLockBooster>::Dispatch(LockMessage(booster.ID(), true));
    MessageManager<MessageLevelBoosterActivationStarted>::Dispatch(
        Carrying<MessageLevelBoosterActivationStarted>(booster));
}

void BoosterMessageRelay::ActivationComplete(IGameBooster& booster) {
    // Lowered before the dispatch, so handlers already find the level running again.
    _isActivatingBooster = false;
    MessageManager<MessageLevelBoosterActivationComplete>::Dispatch(
        Carrying<MessageLevelBoosterActivationComplete>(booster));
}

void BoosterMessageRelay::Complete(IGameBooster& booster) {
    MessageManager<MessageGameLockBooster>::Dispatch(LockMessage(booster.ID(), false));
}

void BoosterBoard::SetUp() {
    BoardLayers::Define();
    BoosterTemplates::Register(Scenes().Templates());
    level = &pr::GameObject::Create("level");
    solver = &level->AddComponent<pr::RopeSolverComponent>(std::make_unique<pr::ScriptedRopeSolver>());
    // The cast holds because the component was given a ScriptedRopeSolver just above. The
    // component owns it; this pointer only borrows it.
    scripted = static_cast<pr::ScriptedRopeSolver*>(&solver->Solver());
    pr::GameObject& eye = pr::GameObject::Create("camera", &level->GetTransform());
    eye.GetTransform().SetPosition({0.4f, 8, -0.3f});
    eye.GetTransform().SetRotation(pr::Quaternion::Euler(90, 0, 0));
    auto& cam = eye.AddComponent<pr::CameraComponent>();
    camera = &eye.AddComponent<GameCameraComponent>(pr::Ref<pr::CameraComponent>(cam), pr::Bounds());
    pr::GameObject& gridObject = pr::GameObject::Create("grid", &level->GetTransform());
    auto& animations = gridObject.AddComponent<GridDotweenAnimationsComponent>();
    grid = &gridObject.AddComponent<PinSlotsGrid>(pr::Ref<GridDotweenAnimationsComponent>(animations));
    grid->Setup(2, 2, {1, 1}, {0, 0, 0});
}

// The relay refers to the manager and the field, which are components of scene objects, so it goes
// before the engine fixture is torn down.
void BoosterBoard::TearDown() {
    relay.reset();
    pr::test::EngineFixture::TearDown();
}

// Lays ropes out by their order: the third one gets z = 2, and its element i starts at x = i. With
// 4 structural elements of 0.05 an element is 0.2 long, so element 1 spans x from 1 to 1.2 and a
// gap of 0.8 follows. Call it before StartLevel, which hands the collected ropes to the field.
RopeComponent& BoosterBoard::MakeRope(const std::string& name, int elements, int structural,
                                      bool withControl) {
    pr::GameObject& root = pr::GameObject::Create(name, &level->GetTransform());
    std::vector<pr::Ref<RopeElement>> parts;
    float z = static_cast<float>(ropes.size());
    for (int i = 0; i < elements; ++i) {
        pr::GameObject& object = pr::GameObject::Create(name + "." + std::to_string(i), &root.GetTransform());
        pr::RopeDesc desc;
        desc.spacing = 0.05f;
        float x = static_cast<float>(i);
        desc.path = {{x, 0, z}, {x + desc.spacing * static_cast<float>(structural), 0, z}};
        auto& actor = object.AddComponent<pr::RopeActorComponent>(desc);
        pr::Ref<RopeControlComponent> control;
        if (withControl) {
            RopeControlComponent::Parts controlParts;
            controlParts.rope = pr::Ref<pr::RopeActorComponent>(actor);
            control = pr::Ref<RopeControlComponent>(
                object.AddComponent<RopeControlComponent>(std::move(controlParts)));
        }
        parts.emplace_back(object.AddComponent<RopeElement>(pr::Ref<RopePin>(), pr::Ref<RopePin>(), control));
    }
    auto& rope = root.AddComponent<RopeComponent>(std::move(parts));
    ropes.emplace_back(rope);
    return rope;
}

// The order matters: the manager is initialized with the field, and the relay needs both. The
// timer is shared with the manager, so the 60 seconds started here are the same ones RunLevelFrame
// counts down. The closing steps and frames let the solver start before a test acts.
void BoosterBoard::StartLevel() {
    pr::GameObject& fieldObject = pr::GameObject::Create("field", &level->GetTransform());
    field = &fieldObject.AddComponent<GameFieldManager>(
        GameFieldManager::Parts{.ropesSolver = pr::Ref<pr::RopeSolverComponent>(solver),
                                .grid = pr::Ref<PinSlotsGrid>(grid),
                                .ropes = ropes});
    field->Initialize(*camera);
    boosters = &level->AddComponent<BoostersManager>(
        BoostersManager::Parts{std::string(BoosterTemplates::Scissors), std::string(BoosterTemplates::Fan)});
    levelTimer->StartTimer(60);
    boosters->Initialize(*field, levelTimer);
    relay = std::make_unique<BoosterMessageRelay>(*boosters, *field);
    RunFixedSteps(3);
    RunFrames(2);
}

// The shown message goes first, so the level is held and its input locked by the time the booster
// is activated.
void BoosterBoard::UseBooster(const std::string& id) {
    MessageManager<MessageBoosterUIScreenShown>::Dispatch(MessageBoosterUIScreenShown{});
    MessageManager<MessageBoosterUIScreenActivate>::Dispatch(ActivateMessage(id));
}

void BoosterBoard::CancelBooster(const std::string& id) {
    MessageManager<MessageBoosterUIActivationCanceled>::Dispatch(CancelMessage(id));
}

// The touch position does not pick the rope; the scripted answer does. The fixed step delivers
// that answer and the frames give the boosters time to act on it. ProcessTouch must have asked for
// a rope query, or AnswerQuery fails the test.
void BoosterBoard::TapRope(pr::RopeActorComponent* hit) {
    boosters->ProcessTouch({100, 100}, true);
    AnswerQuery(hit);
    RunFixedSteps(1);
    RunFrames(2);
}

// Answers only the newest pending query. A hit is named by the simplex that holds the actor's
// first particle; the search does not stop at a match, so the highest matching index stays.
void BoosterBoard::AnswerQuery(pr::RopeActorComponent* hit) {
    const auto& pending = scripted->PendingQueries();
    ASSERT_FALSE(pending.empty()) << "no rope query was asked for";
    pr::QueryResult result;
    result.queryIndex = pending.back().index;
    result.distanceAlongRay = 7;
    if (hit) {
        int particle = hit->SolverIndices()[0];
        for (int s = 0; s < scripted->SimplexCount(); ++s)
            if (scripted->SimplexParticle(s) == particle) result.simplexIndex = s;
    }
    pr::ScriptedRopeSolver::StepReports reports;
    // A miss still queues a step, but one without query results.
    if (hit) reports.queryResults.push_back(result);
    scripted->QueueStep(std::move(reports));
}

void BoosterBoard::RunLevelSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i)
        RunLevelFrame();
}

// The engine's frame runs first, then the manager, then the timer. The flag is read again after
// the manager's tick, so a change made during that tick already counts for the timer.
void BoosterBoard::RunLevelFrame() {
    RunFrames(1);
    relay->Tick(1.0f / 60);
    // The level counts down after the booster manager, as the level's own tick does.
    if (!relay->IsActivatingBooster()) levelTimer->Tick(1.0f / 60);
}

// Searches all of Sent, so a message logged before the call answers true without running a frame;
// clear Sent to wait for a repeat. The frame limit is cut down, not rounded: 0.33 seconds allows
// 19 frames.
bool BoosterBoard::RunUntilSent(const std::string& message, double seconds) {
    auto sent = [&] {
        return std::find(relay->Sent.begin(), relay->Sent.end(), message) != relay->Sent.end();
    };
    for (int i = 0; i < static_cast<int>(seconds * 60) && !sent(); ++i)
        RunLevelFrame();
    return sent();
}

// The component is used unchecked, so the element must still have its physics rope. After a
// collapse, that calls for a rope made without its control.
pr::RopeActorComponent& BoosterBoard::Actor(RopeComponent& rope, size_t element) {
    return *rope.RopeElements().at(element)->GetGameObject().GetComponent<pr::RopeActorComponent>();
}

} // namespace boosters_test
