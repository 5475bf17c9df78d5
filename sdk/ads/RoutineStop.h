#pragma once

#include "platform/tasks/Flows.h"
#include "platform/tasks/TaskScheduler.h"

namespace quendel {

/// Stops a routine from a destructor: the routine runner may be gone by then (the SDK's container
/// outlives the root at the end of a run), and after the engine's shut-down nothing runs anyway.
inline void StopRoutineIfEngineRuns(pr::RoutineHandle handle) {
    if (handle && pr::TaskScheduler::TryCurrent()) pr::StopRoutine(handle);
}

} // namespace quendel
