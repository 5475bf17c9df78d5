/*
 * Adds the rigid body on the same object to a rope solver once and keeps the index it gets. Both
 * Awake and SetKinematicForParticles go through Join, which returns the kept index after the first
 * success.
 */
#include "platform/world/RopeRigidbodyComponent.h"

#include "platform/log/Log.h"
#include "platform/world/RigidbodyComponent.h"
#include "platform/world/RopeSolverComponent.h"

namespace pr {

RopeRigidbodyComponent::RopeRigidbodyComponent(bool kinematicForParticles)
    : _kinematicForParticles(kinematicForParticles) {}

RigidbodyComponent* RopeRigidbodyComponent::Body() const {
    return GetGameObject().GetComponent<RigidbodyComponent>();
}

int RopeRigidbodyComponent::Join() {
    if (_index >= 0) return _index;
    // A solver given by SetSolver wins; the parents are searched only when none is set.
    if (!_solver) _solver = GetGameObject().GetComponentInParent<RopeSolverComponent>();
    RigidbodyComponent* body = Body();
    if (!_solver || !body) {
        Log::Error("RopeRigidbodyComponent on \"" + GetGameObject().Name() +
                   "\" needs a rigid body and a solver");
        return -1;
    }
    _index = _solver->Solver().AddRigidbody(body->Handle(), _kinematicForParticles);
    return _index;
}

void RopeRigidbodyComponent::SetKinematicForParticles(bool kinematic) {
    // Stored before Join, so a first join already passes the new value and a failed one leaves it
    // for the next try.
    _kinematicForParticles = kinematic;
    int index = Join();
    if (index >= 0 && _solver) _solver->Solver().SetKinematicForParticles(index, kinematic);
}

} // namespace pr
