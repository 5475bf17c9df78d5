/*
 * Starts routines with this component as their owner; the delayed form wraps its action in a
 * coroutine first, so both give a handle that Stop accepts.
 */
#include "sdk/core/utilities/CoroutineRunner.h"

#include "sdk/core/utilities/EngineCoroutinesUtility.h"

namespace quendel {

pr::RoutineHandle CoroutineRunner::Run(pr::Task<void> routine) {
    return pr::StartRoutine(*this, std::move(routine));
}

pr::RoutineHandle CoroutineRunner::Run(double delay, std::function<void()> action) {
    return pr::StartRoutine(*this, EngineCoroutinesUtility::CallMethodWithDelay(delay, std::move(action)));
}

} // namespace quendel
