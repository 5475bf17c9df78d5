/*
 * Replays one queued set of reports per step through the solver's events, with the reports left
 * empty once the queue runs out.
 */
#include "platform/ropes/ScriptedRopeSolver.h"

namespace pr {

void ScriptedRopeSolver::Step(float dt) {
    if (!_initialisedRaised) {
        _initialisedRaised = true;
        _initialised.Emit(*this);
    }
    ++_steps;
    ApplyLengthChanges();
    // Done before any report goes out, so queries a handler adds to the pending list wait for the
    // next step.
    _answered.swap(_pendingQueries);
    _pendingQueries.clear();
    _current = {};
    if (!_script.empty()) {
        _current = std::move(_script.front());
        _script.pop_front();
    }
    _particleContacts.Emit(*this, std::span<const SolverContact>(_current.particleContacts));
    _colliderContacts.Emit(*this, std::span<const SolverContact>(_current.colliderContacts));
    _queryResults.Emit(*this, std::span<const QueryResult>(_current.queryResults));
    _stepEnded.Emit(*this, dt);
}

} // namespace pr
