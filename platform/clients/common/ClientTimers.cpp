/*
 * Keeps callbacks until their time, then takes the due ones out under the lock and runs them after
 * releasing it, so a callback may call After itself.
 */
#include "platform/clients/common/ClientTimers.h"

#include "platform/threading/ContainedCall.h"

#include <algorithm>

namespace pr::clients {

void ClientTimers::After(double now, double delaySeconds, std::function<void()> callback) {
    std::lock_guard lock(_mutex);
    // A negative delay counts as zero.
    _entries.push_back({now + std::max(0.0, delaySeconds), _nextOrder++, std::move(callback)});
}

size_t ClientTimers::RunDue(double now) {
    std::vector<Entry> due;
    {
        std::lock_guard lock(_mutex);
        // The small tolerance absorbs rounding: an entry due at 0.1 + 0.2 still runs when the
        // clock reads 0.3.
        auto split = std::stable_partition(_entries.begin(), _entries.end(),
                                           [now](const Entry& entry) { return entry.due > now + 1e-9; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(_entries.end()));
        _entries.erase(split, _entries.end());
    }
    // Entries due at the same time run in the order they were added.
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Entry& entry : due)
        CallContained(entry.callback, "A stand-in's answer");
    return due.size();
}

size_t ClientTimers::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

} // namespace pr::clients
