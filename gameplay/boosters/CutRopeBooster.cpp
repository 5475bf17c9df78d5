/*
 * Runs one cut from tap to collapse. `Boost` locks the field's input, a tap starts an asynchronous
 * rope query, and a hit leads through `CutRope`, the scissors' callbacks and the element's
 * collapse to `Finish`, which unlocks the input and raises the closing events. Flags allow one
 * query at a time, one rope per booster and one finish. An empty `_gameField` marks the booster as
 * cancelled or disposed, and the steps that resume after a wait test it.
 */
#include "gameplay/boosters/CutRopeBooster.h"

#include "gameplay/boosters/Scissors.h"
#include "gameplay/ropes/RopeComponent.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

void CutRopeBooster::Boost(GameFieldManager& gameField, std::string scissorsTemplate) {
    _gameField = pr::Ref<GameFieldManager>(gameField);
    _scissorsTemplate = std::move(scissorsTemplate);
    gameField.LockGameFieldInput(true);
    gameField.SetRopesOutlineBounceAnimationActive(true);
}

void CutRopeBooster::OnUserTouchHandler(pr::Vector2 pos) {
    GameFieldManager* field = _gameField.Get();
    // Taps are dropped while a query is in flight; `CheckTouch` clears that flag on an answer or a
    // timeout, so a miss lets the next tap through.
    if (_isAnyRopeTeared || _isAlreadyChecking || !field) return;
    _isAlreadyChecking = true;
    std::shared_ptr<CutRopeBooster> self = std::static_pointer_cast<CutRopeBooster>(shared_from_this());
    pr::Forget(CheckTouch(self, _gameField, pos), pr::Ref<pr::SceneObject>(field));
}

pr::Task<void> CutRopeBooster::CheckTouch(std::weak_ptr<CutRopeBooster> weak, pr::Ref<GameFieldManager> field,
                                          pr::Vector2 pos) {
    pr::Ref<pr::RopeActorComponent> rope = co_await QueryRope(field, pos);
    // The flow holds the booster weakly while it waits, so a pending query does not keep it alive.
    // From here the lock holds it until the cut has been started.
    std::shared_ptr<CutRopeBooster> self = weak.lock();
    if (!self) co_return;
    self->_isAlreadyChecking = false;
    // Withdrawn or disposed while the query ran: the cancel already gave the field back.
    if (!self->_gameField) co_return;
    // A miss, or a rope already on its way out, leaves the booster waiting for the next tap.
    if (!rope || self->IsLeavingBoard(*rope)) co_return;
    self->CutRope(*rope);
}

pr::Task<pr::Ref<pr::RopeActorComponent>> CutRopeBooster::QueryRope(pr::Ref<GameFieldManager> field,
                                                                    pr::Vector2 pos) {
    // Shared with the `Deliver` flow, so an answer that comes after the timeout still has a place
    // to land. The optional tells "no answer yet" from "answered, but no rope there".
    auto answer = std::make_shared<std::optional<pr::Ref<pr::RopeActorComponent>>>();
    pr::Forget(Deliver(field->TryRaycastRope(pos), answer), pr::Ref<pr::SceneObject>(field.Get()));
    // The answer rides on the solver step that runs the query; a solver that stopped stepping
    // must not hold the booster (and the level's input) forever.
    double deadline = pr::Time::GameTime() + static_cast<double>(RopeQueryBoundMs) / 1000;
    // With a bound of 500 ms the loop gives up 0.5 s of game time after it began, checking once a
    // frame.
    while (!answer->has_value() && pr::Time::GameTime() < deadline)
        co_await pr::NextFrame();
    if (!answer->has_value()) {
        pr::Log::Warning("the rope query got no answer in time; the tap counts as a miss");
        co_return pr::Ref<pr::RopeActorComponent>();
    }
    pr::Ref<pr::RopeActorComponent> rope = std::move(**answer);
    co_return rope;
}

pr::Task<void>
CutRopeBooster::Deliver(pr::Task<pr::Ref<pr::RopeActorComponent>> query,
                        std::shared_ptr<std::optional<pr::Ref<pr::RopeActorComponent>>> answer) {
    *answer = co_await std::move(query);
}

// A missing field, element or owning rope also counts as leaving, so a false result proves that
// all three exist.
bool CutRopeBooster::IsLeavingBoard(const pr::RopeActorComponent& rope) const {
    const GameFieldManager* field = _gameField.Get();
    const RopeElement* element = rope.GetGameObject().GetComponent<RopeElement>();
    const RopeComponent* owner =
        element ? element->GetGameObject().GetComponentInParent<RopeComponent>() : nullptr;
    if (!field || !owner) return true;
    const auto& ropes = field->Ropes();
    return std::none_of(ropes.begin(), ropes.end(),
                        [owner](const pr::Ref<RopeComponent>& entry) { return entry.Get() == owner; });
}

// Called only after `IsLeavingBoard` returned false, which is why the field is used here without a
// null test.
void CutRopeBooster::CutRope(pr::RopeActorComponent& rope) {
    GameFieldManager* field = _gameField.Get();
    _isAnyRopeTeared = true;
    // Both points fall back to the rope's own position, so the scissors have a target even without
    // a solver or elements.
    pr::Vector3 p1 = rope.GetTransform().Position();
    pr::Vector3 p2 = p1;
    std::span<const pr::StructuralElement> elements = rope.Elements();
    if (const pr::IRopeSolver* solver = rope.Solver(); solver && !elements.empty()) {
        // Seven elements give index 3. `TearRope` halves the count in the same way, so the
        // scissors aim at the element that gets torn as long as the count stays the same during
        // the flight.
        const pr::StructuralElement& middle = elements[elements.size() / 2];
        p1 = solver->Position(middle.particle1).XYZ();
        p2 = solver->Position(middle.particle2).XYZ();
    }
    pr::CameraComponent* camera = field->Camera();
    pr::Vector3 above = camera ? camera->GetTransform().Position() : pr::Vector3::Zero();
    pr::GameObject* object = pr::SceneManager::Current().Templates().Instantiate(
        _scissorsTemplate, &field->GetTransform(), pr::Vector3(above.x, 0, above.z),
        pr::Quaternion::Identity());
    Scissors* scissors = object ? object->GetComponent<Scissors>() : nullptr;
    // The rope may go away during the flight, so the callbacks hold it by `Ref` and look it up
    // again. The booster is held strongly, so it lives as long as the completion callback does.
    pr::Ref<pr::RopeActorComponent> ropeRef(rope);
    std::shared_ptr<CutRopeBooster> self = std::static_pointer_cast<CutRopeBooster>(shared_from_this());
    if (scissors) {
        if (camera) scissors->SetCamera(*camera);
        scissors->PlayFlyAnimation2(
            p1, p2, [ropeRef] { TearRope(ropeRef); },
            [self, ropeRef] { self->OnTearingAnimationComplete(ropeRef); });
    }
    field->SetRopesOutlineBounceAnimationActive(false);
    // Must come before the branch without scissors, which can run through to `Finish` in this same
    // call; listeners would otherwise hear the end before the start.
    RaiseActivationStarted();
    if (!scissors) {
        // Without its scissors the cut still happens, only unseen.
        pr::Log::Error("no scissors could be made from the template \"" + _scissorsTemplate + "\"");
        TearRope(ropeRef);
        OnTearingAnimationComplete(ropeRef);
    }
}

void CutRopeBooster::TearRope(pr::Ref<pr::RopeActorComponent> rope) {
    pr::RopeActorComponent* live = rope.Get();
    if (!live) return;
    size_t count = live->Elements().size();
    if (count > 0) live->TearElement(static_cast<int>(count / 2));
}

void CutRopeBooster::OnTearingAnimationComplete(pr::Ref<pr::RopeActorComponent> rope) {
    if (_isFinished || !_gameField) return;
    pr::RopeActorComponent* live = rope.Get();
    RopeElement* element = live ? live->GetGameObject().GetComponent<RopeElement>() : nullptr;
    if (!element || IsLeavingBoard(*live)) {
        // The rope left the board during the flight: no collapse will follow this cut.
        Finish();
        return;
    }
    _collapsingElement = pr::Ref<RopeElement>(element);
    // Added before `NotifyRopeTeared`, so a collapse reported during that call is not missed. The
    // handler carries a plain `this`, and `_collapsingElement` is kept so that `Unsubscribe` can
    // find it again.
    element->OnRopeElementCollapseAnimationComplete.Add(
        {this, &CutRopeBooster::OnRopeElementCollapseAnimationCompleteHandler});
    element->NotifyRopeTeared();
}

void CutRopeBooster::OnRopeElementCollapseAnimationCompleteHandler(RopeElement& /*element*/) {
    Unsubscribe();
    Finish();
}

void CutRopeBooster::Finish() {
    if (_isFinished) return;
    // Set before the events go out, so a listener that leads back here returns at once.
    _isFinished = true;
    if (GameFieldManager* field = _gameField.Get()) {
        pr::Forget(field->CheckFreeRopes());
        field->LockGameFieldInput(false);
    }
    RaiseActivationComplete();
    RaiseComplete();
}

void CutRopeBooster::Unsubscribe() {
    if (RopeElement* element = _collapsingElement.Get())
        element->OnRopeElementCollapseAnimationComplete.Remove(
            {this, &CutRopeBooster::OnRopeElementCollapseAnimationCompleteHandler});
    _collapsingElement.Reset();
}

void CutRopeBooster::Cancel() {
    if (GameFieldManager* field = _gameField.Get()) {
        field->LockGameFieldInput(false);
        field->SetRopesOutlineBounceAnimationActive(false);
    }
    // With the field gone, a query still in flight drops its rope and later taps return early.
    _gameField.Reset();
}

void CutRopeBooster::Dispose() {
    // Takes the handler off the element, so a later collapse cannot call into a booster that is
    // gone.
    Unsubscribe();
    _gameField.Reset();
}
