#pragma once

#include "platform/tasks/Waits.h"
#include "platform/world/RopeSolverComponent.h"

#include <cstdint>

namespace pr {

/// co_await WaitSolverSteps(solver, n): resumes in the frame update once the solver has finished
/// `n` more steps than when the wait began, however many frames that takes (a frame may hold no
/// fixed step, or several). Also ends once the solver is gone; the caller checks it is still there.
inline detail::ConditionWait WaitSolverSteps(RopeSolverComponent& solver, int64_t steps = 1) {
    Ref<RopeSolverComponent> watched(solver);
    int64_t target = solver.CompletedSteps() + steps;
    return WaitUntil([watched, target] {
        const RopeSolverComponent* live = watched.Get();
        return !live || live->CompletedSteps() >= target;
    });
}

} // namespace pr
