#include "platform/threading/MainThreadQueue.h"

#include "platform/log/Log.h"

#include <exception>
#include <string>

namespace pr {

namespace {

void RunContained(const MainThreadQueue::Callback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(std::string("A main-thread callback failed: ") + error.what());
    } catch (...) {
        Log::Exception("A main-thread callback failed with an unknown error");
    }
}

} // namespace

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
        _running.swap(_pending);
    }
    for (const Callback& callback : _running)
        RunContained(callback);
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
