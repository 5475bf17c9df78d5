#include "platform/ropes/ScriptedRopeSolver.h"

namespace pr {

void ScriptedRopeSolver::Step(float dt) {
    if (!_initialisedRaised) {
        _initialisedRaised = true;
        _initialised.Raise(*this);
    }
    ++_steps;
    ApplyLengthChanges();
    _answered.swap(_pendingQueries);
    _pendingQueries.clear();
    _current = {};
    if (!_script.empty()) {
        _current = std::move(_script.front());
        _script.pop_front();
    }
    _particleContacts.Raise(*this, std::span<const SolverContact>(_current.particleContacts));
    _colliderContacts.Raise(*this, std::span<const SolverContact>(_current.colliderContacts));
    _queryResults.Raise(*this, std::span<const QueryResult>(_current.queryResults));
    _stepEnded.Raise(*this, dt);
}

} // namespace pr
