#pragma once

#include "platform/ropes/RopeSolverBase.h"

#include <deque>
#include <vector>

namespace pr {

/// A rope solver for tests of the logic built on reports: ropes, cursors, attachments and tables
/// behave as in the real solver, but nothing moves and each step raises the reports a test
/// scripted for it (empty reports when none is queued), in the real solver's order.
class ScriptedRopeSolver final : public RopeSolverBase {
public:
    struct StepReports {
        std::vector<SolverContact> particleContacts;
        std::vector<SolverContact> colliderContacts;
        std::vector<QueryResult> queryResults;
    };

    /// Queues the reports of one future step.
    void QueueStep(StepReports reports) { _script.push_back(std::move(reports)); }
    /// Ray queries asked for since the last step, in order.
    const std::vector<PendingQuery>& PendingQueries() const { return _pendingQueries; }
    /// Queries the last step took (and answered with the scripted results).
    const std::vector<PendingQuery>& LastAnsweredQueries() const { return _answered; }
    int StepCount() const { return _steps; }

    void Step(float dt) override;

    using RopeSolverBase::PendingQuery;

private:
    std::deque<StepReports> _script;
    std::vector<PendingQuery> _answered;
    StepReports _current;
    bool _initialisedRaised = false;
    int _steps = 0;
};

} // namespace pr
