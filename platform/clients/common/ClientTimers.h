#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace pr::clients {

/// The stand-ins' delayed answers, due at a real time (seconds of the engine's real-time clock, so
/// headless runs on the manual clock keep their timing). Pumped once a frame on the main thread.
class ClientTimers {
public:
    /// Thread-safe.
    void After(double now, double delaySeconds, std::function<void()> callback);
    /// Runs, in due order, every callback due by `now` (each guarded); returns how many ran.
    size_t RunDue(double now);
    size_t PendingCount() const;

private:
    struct Entry {
        double due;
        uint64_t order;
        std::function<void()> callback;
    };
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    uint64_t _nextOrder = 0;
};

} // namespace pr::clients
