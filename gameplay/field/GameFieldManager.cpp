/*
 * Runs the board during a level: it starts the ropes once the solver is ready, moves pins between
 * slots by touch, and removes ropes that touch nothing. A finished move asks for a check, which
 * waits for the ropes to settle and then raises flags that the solver's contact reports answer,
 * first rope against rope, then rope against static pin. LateUpdate removes the free ropes when
 * both answers are in, and an emptied board raises the win events. Requests that come too early
 * stay pending until nothing moves. A separate ray query finds the rope under a screen point.
 */
#include "gameplay/field/GameFieldManager.h"

#include "gameplay/field/BoardLayers.h"
#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/pins/StaticPin.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"
#include "platform/world/RopeColliderComponent.h"
#include "platform/world/SolverWaits.h"

#include <algorithm>
#include <limits>

namespace {
/// Every category of the solver's collision filter: the upper 16 bits and the lowest bit set.
constexpr pr::CollisionFilter kRopeQueryFilter = 0xFFFF0001u;
constexpr float kRopeQueryMaxDistance = 50;
constexpr float kRopeQueryThickness = 0.1f;
} // namespace

GameFieldManager::GameFieldManager(Parts parts)
    : _ropesSolver(std::move(parts.ropesSolver)), _grid(std::move(parts.grid)),
      _ropes(std::move(parts.ropes)), _fingerVerticalOffset(parts.fingerVerticalOffset) {
    // Starts from "no hit", the state that the nearest-hit comparison needs.
    ResetRaycastResult();
}

// ---- Start of a level ----

void GameFieldManager::Initialize(GameCameraComponent& levelCamera) {
    _levelCamera = pr::Ref<GameCameraComponent>(levelCamera);
    // Pins and ropes stay hidden until OnSolverSimulationEnd sees the first finished step, so the
    // unsettled ropes are not shown.
    levelCamera.RenderGameRopes(false);
    pr::RopeSolverComponent* solver = _ropesSolver.Get();
    if (!solver) {
        pr::Log::Error("the game field \"" + GetGameObject().Name() + "\" has no rope solver");
        return;
    }
    pr::IRopeSolver& ropes = solver->Solver();
    _particleContactsConnection =
        ropes.ParticleContacts().Connect([this](const pr::IRopeSolver& s, std::span<const pr::SolverContact> c) {
            OnRopesCollisionHandler(s, c);
        });
    _colliderContactsConnection =
        ropes.ColliderContacts().Connect([this](const pr::IRopeSolver& s, std::span<const pr::SolverContact> c) {
            OnRopesCollisionWithWorldHandler(s, c);
        });
    _queryResultsConnection = ropes.QueryResults().Connect(
        [this](const pr::IRopeSolver& s, std::span<const pr::QueryResult> r) { OnRaycastResults(s, r); });
    PinSlotsGrid* grid = _grid.Get();
    // Read once here. On a board without static pins the collider pass is never asked for, and a
    // check waits for the rope pairs alone.
    _containsStaticPin = grid && grid->HasAnyStaticPins();
    _initializedConnection =
        ropes.Initialised().Connect([this](const pr::IRopeSolver& s) { OnSolverInitializedHandler(s); });
    // A solver that already ran will not announce itself again; start the ropes now instead of never.
    if (solver->IsInitialized()) OnSolverInitializedHandler(ropes);
}

void GameFieldManager::OnSolverInitializedHandler(const pr::IRopeSolver& /*solver*/) {
    // Disconnecting first makes the start run once, whether it came from the signal or from the
    // direct call in Initialize.
    _initializedConnection.Disconnect();
    pr::Forget(OnSolverInitialized(pr::Ref<GameFieldManager>(this)), pr::Ref<pr::SceneObject>(this));
}

pr::Task<void> GameFieldManager::OnSolverInitialized(pr::Ref<GameFieldManager> self) {
    for (const auto& entry : self->_ropes) {
        RopeComponent* rope = entry.Get();
        if (!rope) continue;
        // Subscribed before Initialize, so a tear reported while the rope starts is already heard.
        rope->OnRopeFullyTeared.Add({self.Get(), &GameFieldManager::OnRopeFullyTearedHandler});
        rope->Initialize();
    }
    co_await pr::NextFrame();
    if (pr::RopeSolverComponent* solver = self->_ropesSolver.Get()) {
        GameFieldManager* field = self.Get();
        // Connected a frame after the ropes were started, so the step that reveals them is one
        // that ends after that.
        self->_stepEndedConnection = solver->Solver().StepEnded().Connect(
            [field](const pr::IRopeSolver& s, float dt) { field->OnSolverSimulationEnd(s, dt); });
    }
    // The first reports only fill the touching ropes; no pass is asked for.
    self->_isNeedToCheckSimplexPairCollisions = true;
    self->_isNeedToCheckSimplexColliderCollisions = self->_containsStaticPin;
}

void GameFieldManager::OnSolverSimulationEnd(const pr::IRopeSolver& /*solver*/, float /*dt*/) {
    // One step is enough; the connection is dropped so that later steps don't touch the camera's
    // mask.
    _stepEndedConnection.Disconnect();
    if (GameCameraComponent* camera = _levelCamera.Get()) camera->RenderGameRopes(true);
}

void GameFieldManager::ApplyColorSchemes(const std::vector<RopeColorSchemeData>& ropeSchemes,
                                         const std::vector<GameElementsFigureData>& figuresScheme) {
    if (ropeSchemes.empty()) {
        pr::Log::Error("no rope colour schemes: the ropes keep their materials");
    } else {
        for (size_t i = 0; i < _ropes.size(); ++i)
            if (RopeComponent* rope = _ropes[i].Get())
                rope->ApplyColorScheme(ropeSchemes[i % ropeSchemes.size()], figuresScheme);
    }
    if (PinSlotsGrid* grid = _grid.Get()) grid->ApplyColorScheme(figuresScheme);
}

// ---- Moves ----

std::optional<pr::Ray> GameFieldManager::FingerRay(pr::Vector2 pos) const {
    pr::CameraComponent* camera = Camera();
    if (!camera) return std::nullopt;
    pr::Ray ray = camera->ScreenPointToRay(pos);
    ray.origin.z += _fingerVerticalOffset;
    return ray;
}

// Gives null when there is no grid or no cell is hit; callers test the result before using it.
PinSlot* GameFieldManager::HitSlot(const pr::Ray& ray) const {
    PinSlotsGrid* grid = _grid.Get();
    PinSlotsGrid::PinSlotCell* cell = nullptr;
    if (!grid || !grid->TryHitGridCell(ray, cell) || !cell) return nullptr;
    return cell->HandledObject();
}

// A touch that ends goes straight to FinishMove. A touch that starts picks up a pin only if input
// is unlocked, the slot is not blocked and its pin is a movable RopePin; otherwise nothing is
// selected, and the drags that follow have no effect.
void GameFieldManager::ProcessTouch(pr::Vector2 pos, bool isStarted) {
    if (!isStarted) {
        FinishMove();
        return;
    }
    if (_isInputLocked) return;
    std::optional<pr::Ray> ray = FingerRay(pos);
    PinSlot* slot = ray ? HitSlot(*ray) : nullptr;
    AbstractPin* standing = slot ? slot->PinInSlot() : nullptr;
    if (!standing) return;
    const InteractionBehaviour* slotBehaviour = slot->InteractionBehaviour();
    if (slotBehaviour && slotBehaviour->IsBlocked()) return;
    auto* pin = dynamic_cast<RopePin*>(standing);
    if (!pin || !pin->IsMovable()) return;
    StartMove(*slot, *pin, pos);
}

void GameFieldManager::StartMove(PinSlot& slot, RopePin& pin, pr::Vector2 pos) {
    if (_isFirstMove) {
        OnFirstMove.Invoke();
        _isFirstMove = false;
    }
    // Start and selected slot begin as the same one, so a release without a valid drag puts the
    // pin back where it stood.
    _startSlot = _selectedSlot = pr::Ref<PinSlot>(slot);
    _selectedPin = pr::Ref<RopePin>(pin);
    pr::Vector3 hit;
    std::optional<pr::Ray> ray = FingerRay(pos);
    if (PinSlotsGrid* grid = _grid.Get(); grid && ray) grid->TryHitGridPlane(*ray, 0, hit);
    pin.Select(hit);
    // The slot is emptied while the pin is held; FinishMove or CancelMove assigns the pin to a
    // slot again.
    slot.ClearPinSlot();
    slot.HighlightAsStartSlot(true);
}

void GameFieldManager::ProcessDrag(pr::Vector2 drag, pr::Vector2 pos) {
    RopePin* pin = _selectedPin.Get();
    PinSlotsGrid* grid = _grid.Get();
    if (_isInputLocked || !pin || !grid || pin->IsAnimating()) return;
    pr::Vector3 hit;
    std::optional<pr::Ray> ray = FingerRay(pos);
    // The pin moves first because the slot is then searched with the pin's own ray, not the
    // finger's.
    if (ray && grid->TryHitGridPlane(*ray, 0, hit)) pin->MovePinAtPosition(hit);
    // A drag of almost no length has no usable direction, so zero is passed instead of normalising
    // it.
    pr::Vector2 direction = drag.Magnitude() > 0.00001f ? drag.Normalized() : pr::Vector2::Zero();
    PinSlot* slot = HitSlot(pin->GetRay(direction));
    // When no slot is hit or the move is not valid, the last accepted slot stays selected and is
    // where a release will go.
    if (!slot || !_validator.ValidateMove(pin, _selectedSlot.Get(), slot)) return;
    // The old mark goes off before the new one goes on, so dragging within the same slot leaves it
    // lit. The start slot has its own highlight and does not get this one.
    if (PinSlot* previous = _selectedSlot.Get()) previous->HighlightAsSelectedSlot(false);
    _selectedSlot = pr::Ref<PinSlot>(slot);
    if (slot != _startSlot.Get()) slot->HighlightAsSelectedSlot(true);
}

void GameFieldManager::FinishMove() {
    RopePin* pin = _selectedPin.Get();
    if (_isInputLocked || !pin) return;
    // Added before the assignment, so a finish reported from within TryAssignPinToSlot is not
    // missed.
    pin->OnPinMoveFinish.Add({this, &GameFieldManager::OnPinMoveFinishHandler});
    PinSlot* selected = _selectedSlot.Get();
    // Falls back to the start slot when the selected one can't take the pin.
    PinSlot* target = selected && selected->IsAvailable() ? selected : _startSlot.Get();
    if (target) target->TryAssignPinToSlot(*pin);
    ClearMove();
}

// Puts the pin back even while input is locked. Unlike FinishMove it does not subscribe to the
// pin's finish event, so it asks for no rope check and no swap of marked pins itself.
void GameFieldManager::CancelMove() {
    RopePin* pin = _selectedPin.Get();
    if (!pin) return;
    if (PinSlot* start = _startSlot.Get()) start->TryAssignPinToSlot(*pin);
    ClearMove();
}

// The slots' highlights are switched off before their references are dropped, since afterwards
// there is no way to reach them from here.
void GameFieldManager::ClearMove() {
    _selectedPin.Reset();
    if (PinSlot* start = _startSlot.Get()) start->HighlightAsStartSlot(false);
    _startSlot.Reset();
    if (PinSlot* selected = _selectedSlot.Get()) selected->HighlightAsSelectedSlot(false);
    _selectedSlot.Reset();
}

void GameFieldManager::OnPinMoveFinishHandler(RopePin& pin, bool isMovedAtTheSameSlot) {
    // The subscription lasts for one move; FinishMove adds it again for the next.
    pin.OnPinMoveFinish.Remove({this, &GameFieldManager::OnPinMoveFinishHandler});
    pr::Forget(CheckFreeRopes());
    // The rope check is asked for even when the pin came back to its slot, but marked pins and
    // cells swap only after a real change of slot.
    if (isMovedAtTheSameSlot) return;
    for (const auto& entry : _ropes)
        if (RopeComponent* rope = entry.Get()) rope->SwapMarkedPinsState();
    if (PinSlotsGrid* grid = _grid.Get()) grid->SwapMarkedCellsState();
}

void GameFieldManager::Flip(float animationTime, std::function<void()> onComplete) {
    if (PinSlotsGrid* grid = _grid.Get()) grid->Flip(animationTime, std::move(onComplete));
}

pr::Bounds GameFieldManager::GameGridBounds() const {
    PinSlotsGrid* grid = _grid.Get();
    return grid ? grid->Bounds() : pr::Bounds();
}

pr::CameraComponent* GameFieldManager::Camera() const {
    GameCameraComponent* camera = _levelCamera.Get();
    return camera ? camera->CameraObject() : nullptr;
}

void GameFieldManager::SetRopesOutlineBounceAnimationActive(bool isActive) {
    for (const auto& entry : _ropes)
        if (RopeComponent* rope = entry.Get()) rope->SetRopeOutlineBounceAnimationActive(isActive);
}

// ---- The free-rope check ----

bool GameFieldManager::IsAnyCheckFlagSet() const {
    return _isWaitingFramesToStopRopes || _isNeedToCheckFreeRopes || _isNeedToCheckSimplexPairCollisions ||
           _isNeedToCheckSimplexColliderCollisions;
}

bool GameFieldManager::IsCheckIdle() const { return !IsAnyCheckFlagSet() && !_isCheckRequestPending; }

pr::Task<void> GameFieldManager::CheckFreeRopes() {
    return RunCheck(pr::Ref<GameFieldManager>(this)).OwnedBy(pr::Ref<pr::SceneObject>(this));
}

pr::Task<void> GameFieldManager::RunCheck(pr::Ref<GameFieldManager> self) {
    if (self->IsAnyCheckFlagSet()) {
        // The check under way read its contacts too early for this request; keep it for later.
        self->_isCheckRequestPending = true;
        co_return;
    }
    self->_isCheckRequestPending = false;
    self->_isWaitingFramesToStopRopes = true;
    // The ropes get time to settle after the move before their contacts are judged.
    co_await pr::WaitFixedSteps(StepsToStopRopes);
    // Nothing suspends between here and the end, so other code sees these flags change together.
    // The contact flags go up with the free-rope flag, which makes LateUpdate wait for fresh
    // reports instead of using the previous list.
    self->_isNeedToCheckSimplexPairCollisions = true;
    self->_isNeedToCheckSimplexColliderCollisions = self->_containsStaticPin;
    self->_isWaitingFramesToStopRopes = false;
    self->_isNeedToCheckFreeRopes = true;
}

// The actor sits on an element object, whose parent is the rope's root. Elements of one rope thus
// share a root, and contact between them does not count as touching another rope.
const pr::Transform* GameFieldManager::RopeRootOfSimplex(int simplex) const {
    pr::RopeSolverComponent* solver = _ropesSolver.Get();
    pr::RopeActorComponent* actor = solver ? solver->ActorOfSimplex(simplex) : nullptr;
    return actor ? actor->GetTransform().Parent() : nullptr;
}

// Compares addresses only and does not follow the given root.
bool GameFieldManager::IsOnBoard(const pr::Transform* root) const {
    return std::any_of(_ropes.begin(), _ropes.end(), [root](const pr::Ref<RopeComponent>& entry) {
        const RopeComponent* rope = entry.Get();
        return rope && &rope->GetTransform() == root;
    });
}

bool GameFieldManager::HasCollided(const pr::Transform* root) const {
    return std::find(_ropesThatCollided.begin(), _ropesThatCollided.end(), root) != _ropesThatCollided.end();
}

// Each root is listed once, so _collidedOnBoard counts distinct ropes. A root that is no longer on
// the board is listed but not counted.
void GameFieldManager::MarkCollided(const pr::Transform* root) {
    if (HasCollided(root)) return;
    _ropesThatCollided.push_back(root);
    if (IsOnBoard(root)) ++_collidedOnBoard;
}

bool GameFieldManager::AllRopesCollided() const {
    // Ropes already on their way out still touch others for a while; only ropes on the board count.
    return _collidedOnBoard >= _ropes.size();
}

void GameFieldManager::OnRopesCollisionHandler(const pr::IRopeSolver& /*solver*/,
                                               std::span<const pr::SolverContact> contacts) {
    if (!_isNeedToCheckSimplexPairCollisions) return;
    // The list starts afresh here and not in the collider pass, which adds to it. That is why the
    // rope pairs have to be handled first.
    _ropesThatCollided.clear();
    _collidedOnBoard = 0;
    for (const pr::SolverContact& contact : contacts) {
        if (static_cast<double>(contact.distance) < TouchDistance) {
            const pr::Transform* a = RopeRootOfSimplex(contact.bodyA);
            const pr::Transform* b = RopeRootOfSimplex(contact.bodyB);
            // One contact marks both ropes: if A touches B and C touches nothing, A and B are held
            // and C is free.
            if (a && b && a != b) {
                MarkCollided(a);
                MarkCollided(b);
            }
        }
        // Once each rope on the board is marked, further contacts can't change the outcome.
        if (AllRopesCollided()) break;
    }
    // Cleared after an empty report too, since no contacts is also an answer: no rope touches
    // another.
    _isNeedToCheckSimplexPairCollisions = false;
}

void GameFieldManager::OnRopesCollisionWithWorldHandler(const pr::IRopeSolver& /*solver*/,
                                                        std::span<const pr::SolverContact> contacts) {
    // Waits until the pair pass has rebuilt the list; otherwise marks made here would be wiped by
    // it.
    if (_isNeedToCheckSimplexPairCollisions || !_isNeedToCheckSimplexColliderCollisions) return;
    pr::RopeSolverComponent* solver = _ropesSolver.Get();
    int pinsLayer = pr::Layers::NameToLayer(BoardLayers::Pins);
    if (solver && !AllRopesCollided()) {
        for (const pr::SolverContact& contact : contacts) {
            if (static_cast<double>(contact.distance) < TouchDistance) {
                // In these contacts bodyA is a simplex of a rope and bodyB a collider, unlike the
                // pair report, where both are simplices.
                pr::RopeColliderComponent* collider = solver->ColliderOf(contact.bodyB);
                pr::GameObject* owner = collider ? &collider->GetGameObject() : nullptr;
                // Only static pins hold a rope on the board this way. Contact with a movable pin,
                // which shares the layer, marks nothing.
                if (owner && owner->Layer() == pinsLayer && owner->GetComponentInParent<StaticPin>())
                    if (const pr::Transform* root = RopeRootOfSimplex(contact.bodyA)) MarkCollided(root);
            }
            if (AllRopesCollided()) break;
        }
    }
    _isNeedToCheckSimplexColliderCollisions = false;
}

void GameFieldManager::LateUpdate() {
    if (_isNeedToCheckFreeRopes && !_isNeedToCheckSimplexPairCollisions &&
        !_isNeedToCheckSimplexColliderCollisions) {
        FindAndRemoveFreeRopes();
        // Cleared after the pass, and the return leaves a request made pending by it to a later
        // frame.
        _isNeedToCheckFreeRopes = false;
        return;
    }
    StartPendingCheckWhenStill();
}

void GameFieldManager::StartPendingCheckWhenStill() {
    if (!_isCheckRequestPending || IsAnyCheckFlagSet() || IsAnyRopeMovingOrAnimated()) return;
    // Cleared before the new check starts, so the request is used up once.
    _isCheckRequestPending = false;
    pr::Forget(CheckFreeRopes());
}

void GameFieldManager::FindAndRemoveFreeRopes() {
    if (IsAnyRopeMovingOrAnimated()) {
        // Nothing is removed while something moves; the check runs again once the board is still.
        _isCheckRequestPending = true;
        return;
    }
    // Dead references go first, because the loop below uses each entry without testing it and the
    // win check needs a true count.
    std::erase_if(_ropes, [](const pr::Ref<RopeComponent>& entry) { return !entry; });
    _ropesToRemove.clear();
    // Walking backwards keeps the indices still to be visited valid when an entry is erased.
    for (size_t i = _ropes.size(); i-- > 0;) {
        RopeComponent* rope = _ropes[i].Get();
        if (HasCollided(&rope->GetTransform()) || rope->IsAnyPinMoving()) continue;
        // The rope leaves through this path now, so a later tear must not remove it a second time.
        rope->OnRopeFullyTeared.Remove({this, &GameFieldManager::OnRopeFullyTearedHandler});
        _ropesToRemove.push_back(_ropes[i]);
        _ropes.erase(_ropes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (_ropesToRemove.empty()) return;
    // Asked after the free ropes have left _ropes and before their removal starts, so
    // OnAllRopesRemoved fires ahead of the animations.
    bool isWin = CheckIsWin();
    RemoveRopes(_ropesToRemove, isWin);
}

void GameFieldManager::RemoveRopes(std::vector<pr::Ref<RopeComponent>> ropes, bool isWin) {
    pr::Ref<GameFieldManager> self(this);
    bool isFirst = true;
    for (const auto& entry : ropes) {
        RopeComponent* rope = entry.Get();
        if (!rope) continue;
        std::function<void()> onComplete;
        // Only the first rope of a winning batch may carry the callback, so
        // OnLastRopeRemoveAnimationComplete is not raised once per rope. The callback holds a
        // reference and tests it, as the field may be gone when the animation ends.
        if (isFirst && isWin)
            onComplete = [self] {
                if (GameFieldManager* field = self.Get()) field->OnLastRopeRemoveAnimationComplete.Invoke();
            };
        isFirst = false;
        rope->RemoveRopeFromGameField(std::move(onComplete));
    }
}

bool GameFieldManager::CheckIsWin() {
    if (!_ropes.empty()) return false;
    OnAllRopesRemoved.Invoke();
    return true;
}

void GameFieldManager::OnRopeFullyTearedHandler(RopeComponent& rope) {
    rope.OnRopeFullyTeared.Remove({this, &GameFieldManager::OnRopeFullyTearedHandler});
    // Holds a reference to the torn rope, which is still needed for RemoveRopes after its entry
    // has been erased.
    pr::Ref<RopeComponent> torn(rope);
    std::erase_if(_ropes, [&torn](const pr::Ref<RopeComponent>& entry) { return entry == torn; });
    bool isWin = CheckIsWin();
    RemoveRopes({torn}, isWin);
}

bool GameFieldManager::IsAnyRopesAnimating() const {
    return std::any_of(_ropes.begin(), _ropes.end(), [](const pr::Ref<RopeComponent>& entry) {
        const RopeComponent* rope = entry.Get();
        return rope && rope->IsAnimating();
    });
}

bool GameFieldManager::IsAnyRopeMovingOrAnimated() const {
    return std::any_of(_ropes.begin(), _ropes.end(), [](const pr::Ref<RopeComponent>& entry) {
        const RopeComponent* rope = entry.Get();
        return rope && (rope->IsAnimating() || rope->IsAnyPinMoving());
    });
}

// ---- The rope ray query ----

void GameFieldManager::ResetRaycastResult() {
    _raycastResult = pr::QueryResult{};
    _raycastResult.simplexIndex = -1;
    _raycastResult.queryIndex = -1;
    // With the largest float as the starting distance, any nearer hit replaces it; simplex -1
    // means that nothing was hit.
    _raycastResult.distanceAlongRay = std::numeric_limits<float>::max();
}

pr::Task<pr::Ref<pr::RopeActorComponent>> GameFieldManager::TryRaycastRope(pr::Vector2 pos) {
    return RaycastRope(pr::Ref<GameFieldManager>(this), pos);
}

// Works on a reference instead of this, because the field or the solver can be destroyed during
// the wait; both are tested again afterwards. The ray goes straight through the screen point,
// without the finger offset used for slots.
pr::Task<pr::Ref<pr::RopeActorComponent>> GameFieldManager::RaycastRope(pr::Ref<GameFieldManager> self,
                                                                        pr::Vector2 pos) {
    pr::Ref<pr::RopeSolverComponent> solver = self ? self->_ropesSolver : pr::Ref<pr::RopeSolverComponent>();
    pr::CameraComponent* camera = self ? self->Camera() : nullptr;
    if (!solver || !camera) co_return pr::Ref<pr::RopeActorComponent>();
    pr::RayQuery query;
    query.ray = camera->ScreenPointToRay(pos);
    query.filter = kRopeQueryFilter;
    query.maxDistance = kRopeQueryMaxDistance;
    query.thickness = kRopeQueryThickness;
    self->_raycastQueryIndex = solver->Solver().EnqueueRaycast(query);
    // Records the step count at the time of asking, by which OnRaycastResults recognises the
    // report that belongs to this query.
    self->_raycastIssuedAtStep = solver->CompletedSteps();
    self->ResetRaycastResult();
    // The answer comes in the report of the solver's next step, which need not fall in the next frame.
    co_await pr::WaitSolverSteps(*solver, 1);
    if (!self || !solver) co_return pr::Ref<pr::RopeActorComponent>();
    self->_raycastIssuedAtStep = -1;
    // The simplex is copied out before the reset, which would overwrite it with -1.
    int simplex = self->_raycastResult.simplexIndex;
    self->ResetRaycastResult();
    if (simplex < 0) co_return pr::Ref<pr::RopeActorComponent>();
    co_return pr::Ref<pr::RopeActorComponent>(solver->ActorOfSimplex(simplex));
}

void GameFieldManager::OnRaycastResults(const pr::IRopeSolver& /*solver*/,
                                        std::span<const pr::QueryResult> results) {
    pr::RopeSolverComponent* solver = _ropesSolver.Get();
    // Only the report of the step that ran the query answers it; later reports leave it alone.
    if (!solver || _raycastIssuedAtStep < 0 || solver->CompletedSteps() != _raycastIssuedAtStep) return;
    // Keeps the nearest hit of this query: with hits at 4 and 2.5 along the ray, the one at 2.5
    // stays.
    ResetRaycastResult();
    for (const pr::QueryResult& result : results)
        if (result.queryIndex == _raycastQueryIndex &&
            result.distanceAlongRay < _raycastResult.distanceAlongRay)
            _raycastResult = result;
}

// ---- Disposal ----

void GameFieldManager::RemoveSolverHandlers() {
    _particleContactsConnection.Disconnect();
    _colliderContactsConnection.Disconnect();
    _queryResultsConnection.Disconnect();
    _initializedConnection.Disconnect();
    _stepEndedConnection.Disconnect();
}

void GameFieldManager::Dispose() {
    RemoveSolverHandlers();
    _selectedPin.Reset();
    _startSlot.Reset();
    _selectedSlot.Reset();
    if (PinSlotsGrid* grid = _grid.Get()) grid->Dispose();
    // Iterates over a copy, so a change to _ropes while a rope is being disposed can't upset the
    // loop.
    std::vector<pr::Ref<RopeComponent>> ropes = _ropes;
    for (const auto& entry : ropes) {
        RopeComponent* rope = entry.Get();
        if (!rope) continue;
        // Unsubscribed before Dispose, so a tear reported during disposal can't count as a win.
        rope->OnRopeFullyTeared.Remove({this, &GameFieldManager::OnRopeFullyTearedHandler});
        rope->Dispose();
    }
    pr::Destroy(*this);
}

// Covers a field that is destroyed without Dispose having been called.
void GameFieldManager::OnDestroy() { RemoveSolverHandlers(); }
