#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace pr {

/// Callbacks posted from any thread and run on the main thread when the frame loop drains the queue.
/// Services that answer on their own threads hand their callbacks over through it.
class MainThreadQueue {
public:
    using Callback = std::function<void()>;

    /// Thread-safe. The callback runs at the next drain, after those posted before it.
    void Post(Callback callback);

    /// Main thread, once per frame: runs the callbacks posted before this call in posting order.
    /// What they post runs at the next drain. A callback that throws is logged and the rest still run.
    /// Returns how many callbacks ran; a nested call from inside a callback runs nothing.
    size_t Drain();

    size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::vector<Callback> _pending;
    // Kept between drains so a steady frame reuses its capacity instead of allocating.
    std::vector<Callback> _running;
    bool _isDraining = false;
};

} // namespace pr
