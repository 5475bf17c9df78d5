#pragma once

#include "platform/tasks/Flows.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace quendel {

class ICoroutineRunner;

/// The load of a full-screen module: one at a time, after the pre-bid requests of the first load
/// have all answered or timed out, and after a failure a reload 2, 4, 8, ... up to 64 real seconds
/// later.
class FullScreenAdLoader {
public:
    static constexpr int MaxBackoffExponent = 6;

    FullScreenAdLoader() = default;
    ~FullScreenAdLoader();
    FullScreenAdLoader(const FullScreenAdLoader&) = delete;
    FullScreenAdLoader& operator=(const FullScreenAdLoader&) = delete;

    /// 2 to the power min(6, attempt) seconds.
    static double ReloadDelaySeconds(int retryAttempt);

    /// The runner is borrowed: it is the SDK root's and outlives the modules' loads.
    void SetRunner(ICoroutineRunner* runner) { _runner = runner; }
    /// Starts the pre-bid requests together, waits for all of them, then calls `load`; ignored
    /// while a load runs.
    void Load(std::vector<pr::Task<void>> prebidRequests, std::function<void()> load);
    /// Counts the failure and calls `load` after its back-off (a pending reload is replaced).
    void ScheduleReload(std::function<void()> load);
    void OnLoaded() { _retryAttempt = 0; }
    int RetryAttempt() const { return _retryAttempt; }
    bool IsLoading() const { return *_loading; }

private:
    ICoroutineRunner* _runner = nullptr;
    std::shared_ptr<bool> _loading = std::make_shared<bool>(false);
    pr::RoutineHandle _loadCoroutine;
    pr::RoutineHandle _reloadCoroutine;
    int _retryAttempt = 0;
};

} // namespace quendel
