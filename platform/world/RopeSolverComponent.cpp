/*
 * Owns a rope solver, enters it in the world simulation while enabled, and maps solver indices
 * back to components. Ropes and colliders register under the index the solver gave them, and the
 * lookups go from simplex to particle to rope to actor. The tables hold Refs and own none of the
 * components.
 */
#include "platform/world/RopeSolverComponent.h"

#include "platform/ropes/RopeSolver.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeColliderComponent.h"
#include "platform/world/WorldSimulation.h"

namespace pr {

RopeSolverComponent::RopeSolverComponent()
    : RopeSolverComponent(std::make_unique<RopeSolver>(WorldSimulation::Current().Physics())) {}

RopeSolverComponent::RopeSolverComponent(std::unique_ptr<IRopeSolver> solver) : _solver(std::move(solver)) {
    _solver->Initialised().Connect([this](const IRopeSolver&) { _initialized = true; });
}

RopeSolverComponent::~RopeSolverComponent() { Leave(); }

void RopeSolverComponent::OnEnable() { WorldSimulation::Current().Add(*this); }
void RopeSolverComponent::OnDisable() { Leave(); }
// The solver itself stays until the component is freed: the ropes and colliders below it still
// leave it in their own destroy calls, which come after this one.
void RopeSolverComponent::OnDestroy() { Leave(); }

void RopeSolverComponent::Leave() {
    // TryCurrent is used because Current would make a new simulation when none exists, for example
    // after the shutdown hook dropped it.
    if (WorldSimulation* simulation = WorldSimulation::TryCurrent()) simulation->Remove(*this);
}

void RopeSolverComponent::Step(float dt) {
    _solver->Step(dt);
    // A one-step wait begun in a report of the fifth step reads 4, targets 5, and so is met by the
    // end of that same step.
    ++_completedSteps;
}

void RopeSolverComponent::Register(RopeActorComponent& actor, RopeHandle rope) {
    if (!rope.IsValid()) return;
    // Slots may be filled in any order: index 5 in a table of 3 grows it to 6 and leaves 3 and 4
    // empty.
    if (_actors.size() <= rope.index) _actors.resize(rope.index + 1);
    _actors[rope.index] = Ref<RopeActorComponent>(actor);
}

void RopeSolverComponent::Unregister(RopeHandle rope) {
    // The actor must still report this handle here; if it does not, ActorOf gives null and the
    // slot is left alone.
    if (ActorOf(rope)) _actors[rope.index].Reset();
}

void RopeSolverComponent::Register(RopeColliderComponent& collider, int colliderIndex) {
    // Refused before the cast, since -1 as size_t is the largest value and index + 1 would wrap to
    // 0.
    if (colliderIndex < 0) return;
    auto index = static_cast<size_t>(colliderIndex);
    if (_colliders.size() <= index) _colliders.resize(index + 1);
    _colliders[index] = Ref<RopeColliderComponent>(collider);
}

void RopeSolverComponent::Unregister(int colliderIndex) {
    if (colliderIndex >= 0 && static_cast<size_t>(colliderIndex) < _colliders.size())
        _colliders[static_cast<size_t>(colliderIndex)].Reset();
}

RopeActorComponent* RopeSolverComponent::ActorOf(RopeHandle rope) const {
    if (!rope.IsValid() || rope.index >= _actors.size()) return nullptr;
    RopeActorComponent* actor = _actors[rope.index].Get();
    // The whole handle is compared, not just the slot, so an old handle does not find a newer rope
    // in the same slot.
    return actor && actor->Handle() == rope ? actor : nullptr;
}

RopeActorComponent* RopeSolverComponent::ActorOfParticle(int particle) const {
    return ActorOf(_solver->ParticleRope(particle));
}

RopeActorComponent* RopeSolverComponent::ActorOfSimplex(int simplex) const {
    return ActorOfParticle(_solver->SimplexParticle(simplex));
}

RopeColliderComponent* RopeSolverComponent::ColliderOf(int colliderIndex) const {
    if (colliderIndex < 0 || static_cast<size_t>(colliderIndex) >= _colliders.size()) return nullptr;
    return _colliders[static_cast<size_t>(colliderIndex)].Get();
}

} // namespace pr
