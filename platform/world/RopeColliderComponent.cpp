/*
 * Enters the object's physics collider into a rope solver and caches the index it gets.
 * ColliderIndex() joins on first use, from Awake() or earlier from an attachment, and Release()
 * takes the collider out.
 */
#include "platform/world/RopeColliderComponent.h"

#include "platform/log/Log.h"
#include "platform/world/ColliderComponent.h"
#include "platform/world/RopeSolverComponent.h"

namespace pr {

RopeColliderComponent::RopeColliderComponent(CollisionFilter filter) : _filter(filter) {}

RopeColliderComponent::~RopeColliderComponent() { Release(); }

ColliderComponent* RopeColliderComponent::SourceCollider() const {
    return GetGameObject().GetComponent<ColliderComponent>();
}

int RopeColliderComponent::ColliderIndex() {
    if (_index >= 0 || _released) return _index;
    if (!_solver) _solver = GetGameObject().GetComponentInParent<RopeSolverComponent>();
    ColliderComponent* source = SourceCollider();
    if (!_solver || !source) {
        Log::Error("RopeColliderComponent on \"" + GetGameObject().Name() +
                   "\" needs a collider and a solver");
        // The index stays at -1, so a later call tries to join again.
        return -1;
    }
    // Asking the source for its handle creates the physics collider if it has not woken yet.
    _index = _solver->Solver().AddCollider(source->Handle(), _filter);
    _solver->Register(*this, _index);
    return _index;
}

void RopeColliderComponent::Release() {
    _released = true;
    RopeSolverComponent* solver = _solver.Get();
    if (!solver || _index < 0) return;
    solver->Unregister(_index);
    solver->Solver().RemoveCollider(_index);
    _index = -1;
}

} // namespace pr
