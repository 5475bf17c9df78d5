#pragma once

#include "platform/tasks/Task.h"

#include <vector>

namespace quendel {

class ICoroutineRunner;

/// Starts the pre-bid requests all at once on the runner and ends when each has ended (each is
/// bounded by its own time-out).
pr::Task<void> AwaitPrebidRequests(ICoroutineRunner* runner, std::vector<pr::Task<void>> requests);

} // namespace quendel
