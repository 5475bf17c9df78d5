/*
 * Creates a rope in a solver on waking and answers questions about it. The queries go through
 * Solver(), which checks on each call that the solver component exists and the rope is alive, so
 * they return empty, zero or false when there is no rope.
 */
#include "platform/world/RopeActorComponent.h"

#include "platform/log/Log.h"
#include "platform/world/RopeSolverComponent.h"

namespace pr {

RopeActorComponent::RopeActorComponent(RopeDesc desc) : _desc(std::move(desc)) {}

RopeActorComponent::~RopeActorComponent() { Release(); }

void RopeActorComponent::Join() {
    if (_rope.IsValid() || _released) return;
    // A solver given through SetSolver() takes precedence; the search through the ancestors runs
    // only without one.
    if (!_solver) _solver = GetGameObject().GetComponentInParent<RopeSolverComponent>();
    if (!_solver) {
        Log::Error("the rope \"" + GetGameObject().Name() + "\" has no solver to join");
        return;
    }
    _rope = _solver->Solver().CreateRope(_desc);
    _solver->Register(*this, _rope);
}

void RopeActorComponent::Release() {
    // Set before the early return, so a rope that never joined cannot join later either.
    _released = true;
    RopeSolverComponent* solver = _solver.Get();
    if (!solver || !_rope.IsValid()) return;
    // The handle is the key for both calls, so it is cleared last. An empty handle also makes the
    // destructor's call after OnDestroy() return early.
    solver->Unregister(_rope);
    solver->Solver().DestroyRope(_rope);
    _rope = {};
}

bool RopeActorComponent::IsInSolver() const { return Solver() != nullptr; }

IRopeSolver* RopeActorComponent::Solver() const {
    RopeSolverComponent* solver = _solver.Get();
    return solver && solver->Solver().IsAlive(_rope) ? &solver->Solver() : nullptr;
}

std::span<const int> RopeActorComponent::SolverIndices() const {
    IRopeSolver* solver = Solver();
    return solver ? solver->RopeParticles(_rope) : std::span<const int>();
}

std::span<const StructuralElement> RopeActorComponent::Elements() const {
    IRopeSolver* solver = Solver();
    return solver ? solver->RopeElements(_rope) : std::span<const StructuralElement>();
}

float RopeActorComponent::CurrentLength() const {
    IRopeSolver* solver = Solver();
    return solver ? solver->RopeLength(_rope) : 0.0f;
}

float RopeActorComponent::RestLength() const {
    IRopeSolver* solver = Solver();
    return solver ? solver->RopeRestLength(_rope) : 0.0f;
}

bool RopeActorComponent::TearElement(int elementIndex) {
    IRopeSolver* solver = Solver();
    // False means either that there is no living rope or that the solver did not tear the element.
    return solver && solver->TearElement(_rope, elementIndex);
}

} // namespace pr
