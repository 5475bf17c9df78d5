/*
 * Runs the pre-bid wait and the delayed reloads as routines on the borrowed runner. One shared
 * flag keeps a second pre-bid wait from starting beside the first.
 */
#include "sdk/ads/mediation/FullScreenAdLoader.h"

#include "sdk/ads/RoutineStop.h"
#include "sdk/ads/mediation/PrebidStep.h"
#include "sdk/core/utilities/CoroutineRunner.h"

#include <algorithm>
#include <cmath>

namespace quendel {

namespace {
// Holds the flag by shared pointer and not the loader itself. The flag is cleared before load is
// called, so a new Load made from inside that call is not ignored.
pr::Task<void> LoadAd(std::shared_ptr<bool> loading, ICoroutineRunner* runner,
                      std::vector<pr::Task<void>> prebids, std::function<void()> load) {
    pr::Task<void> prebidStep = AwaitPrebidRequests(runner, std::move(prebids));
    co_await prebidStep;
    *loading = false;
    if (load) load();
}
} // namespace

FullScreenAdLoader::~FullScreenAdLoader() {
    StopRoutineIfEngineRuns(_loadCoroutine);
    StopRoutineIfEngineRuns(_reloadCoroutine);
}

double FullScreenAdLoader::ReloadDelaySeconds(int retryAttempt) {
    // Attempt 1 gives 2 seconds, attempt 3 gives 8, and attempt 9 is capped at exponent 6, so 64.
    return std::pow(2.0, std::min(MaxBackoffExponent, retryAttempt));
}

void FullScreenAdLoader::Load(std::vector<pr::Task<void>> prebidRequests, std::function<void()> load) {
    if (*_loading) return;
    if (!_runner) {
        if (load) load();
        return;
    }
    *_loading = true;
    _loadCoroutine = _runner->Run(LoadAd(_loading, _runner, std::move(prebidRequests), std::move(load)));
    // Covers a routine that did not start or has already ended; a flag left true would block every
    // later Load.
    if (!pr::IsRoutineRunning(_loadCoroutine)) *_loading = false;
}

void FullScreenAdLoader::ScheduleReload(std::function<void()> load) {
    if (_runner) _runner->Stop(_reloadCoroutine);
    ++_retryAttempt;
    if (!_runner) return;
    // Real seconds: a paused or slowed game must not hold back the next load.
    _reloadCoroutine = _runner->Run(ReloadDelaySeconds(_retryAttempt), std::move(load));
}

} // namespace quendel
