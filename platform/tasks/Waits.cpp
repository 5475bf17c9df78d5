#include "platform/tasks/Waits.h"

namespace pr {

namespace detail {

// Real time comes as a double of ticks; a hair of slack keeps an exact deadline from slipping a frame.
bool RealtimeWait::IsReady(const TaskScheduler& scheduler) { return scheduler.Realtime() >= _target - 1e-9; }

bool ConditionWait::IsReady(const TaskScheduler& scheduler) {
    try {
        if ((_met = _condition())) return true;
    } catch (...) {
        // The condition's failure belongs to the waiting flow, not to the frame loop.
        _error = std::current_exception();
        return true;
    }
    return _deadline && scheduler.GameUnits() >= *_deadline;
}

bool ConditionWait::await_resume() {
    if (_error) std::rethrow_exception(_error);
    return _met;
}

} // namespace detail

} // namespace pr
