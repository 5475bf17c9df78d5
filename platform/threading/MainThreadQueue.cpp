/*
 * Collects callbacks under a lock and runs them in batches, with _running touched only by the
 * draining thread.
 */
#include "platform/threading/MainThreadQueue.h"

#include "platform/threading/ContainedCall.h"

namespace pr {

void MainThreadQueue::Post(Callback callback) {
    if (!callback) return;
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(callback));
}

size_t MainThreadQueue::Drain() {
    if (_isDraining) return 0;
    _isDraining = true;
    {
        std::lock_guard lock(_mutex);
        // Only the swap holds the lock, so a running callback can Post without deadlocking; its
        // entry lands in the next batch.
        _running.swap(_pending);
    }
    for (const Callback& callback : _running)
        CallContained(callback, "A main-thread callback");
    const size_t ran = _running.size();
    _running.clear();
    _isDraining = false;
    return ran;
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

} // namespace pr
