/*
 * Starts all the requests before waiting for the first, so the wait lasts as long as the slowest
 * one: requests of 1 and 3 seconds take about 3, not 4. An empty list ends at once without
 * touching the runner.
 */
#include "sdk/ads/mediation/PrebidStep.h"

#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"
#include "sdk/core/utilities/CoroutineRunner.h"

#include <functional>

namespace quendel {

pr::Task<void> AwaitPrebidRequests(ICoroutineRunner* runner, std::vector<pr::Task<void>> requests) {
    std::vector<pr::RoutineHandle> started;
    for (pr::Task<void>& request : requests)
        started.push_back(runner->Run(std::move(request)));
    for (pr::RoutineHandle handle : started) {
        std::function<bool()> ended = [handle] { return !pr::IsRoutineRunning(handle); };
        co_await pr::WaitUntil(ended);
    }
}

} // namespace quendel
