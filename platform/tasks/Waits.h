#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/WaitList.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

namespace pr {

namespace detail {

/// The common half of every engine wait: registers with the scheduler when the task suspends.
class EngineWait : public WaitNode {
protected:
    template <TaskPromiseType P> void Arm(std::coroutine_handle<P> awaiting, TaskScheduler::Phase phase) {
        flow = awaiting.promise().flow;
        handle = awaiting;
        TaskScheduler::Current().Enqueue(phase, *this);
    }
    static const TaskScheduler& Scheduler() { return TaskScheduler::Current(); }
};

/// Resumes in the update step of a later frame.
class FramesWait : public EngineWait {
public:
    explicit FramesWait(int64_t frames) : _frames(frames) {}
    bool await_ready() const noexcept { return _frames <= 0; }
    template <TaskPromiseType P> void await_suspend(std::coroutine_handle<P> awaiting) {
        _targetFrame = Scheduler().Frame() + _frames;
        Arm(awaiting, TaskScheduler::Phase::Update);
    }
    void await_resume() const noexcept {}
    bool IsReady(const TaskScheduler& scheduler) override { return scheduler.Frame() >= _targetFrame; }

private:
    int64_t _frames;
    int64_t _targetFrame = 0;
};

/// Resumes in the first update step at which enough game time has passed.
class GameTimeWait : public EngineWait {
public:
    static GameTimeWait Milliseconds(int64_t milliseconds) { return GameTimeWait(milliseconds, 0); }
    static GameTimeWait Seconds(double seconds) { return GameTimeWait(0, seconds); }
    bool await_ready() const noexcept { return _milliseconds <= 0 && _seconds <= 0; }
    template <TaskPromiseType P> void await_suspend(std::coroutine_handle<P> awaiting) {
        const TaskScheduler& scheduler = Scheduler();
        _target = scheduler.GameUnits() + scheduler.UnitsFromMilliseconds(_milliseconds) +
                  scheduler.UnitsFromSeconds(_seconds);
        Arm(awaiting, TaskScheduler::Phase::Update);
    }
    void await_resume() const noexcept {}
    bool IsReady(const TaskScheduler& scheduler) override { return scheduler.GameUnits() >= _target; }

private:
    GameTimeWait(int64_t milliseconds, double seconds) : _milliseconds(milliseconds), _seconds(seconds) {}

    int64_t _milliseconds;
    double _seconds;
    int64_t _target = 0;
};

/// Resumes in the first update step at which enough real time has passed.
class RealtimeWait : public EngineWait {
public:
    explicit RealtimeWait(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return _seconds <= 0; }
    template <TaskPromiseType P> void await_suspend(std::coroutine_handle<P> awaiting) {
        _target = Scheduler().Realtime() + _seconds;
        Arm(awaiting, TaskScheduler::Phase::Update);
    }
    void await_resume() const noexcept {}
    bool IsReady(const TaskScheduler& scheduler) override;

private:
    double _seconds;
    double _target = 0;
};

/// Tests its condition at once (no frame passes when it holds), then in each update step. With a
/// bound in game milliseconds it also ends when the bound is reached, and says which came first.
class ConditionWait : public EngineWait {
public:
    ConditionWait(std::function<bool()> condition, std::optional<int64_t> timeoutMilliseconds)
        : _condition(std::move(condition)), _timeoutMilliseconds(timeoutMilliseconds) {}
    /// A bound that is already reached ends the wait at once, as a delay of 0 does.
    bool await_ready() {
        _met = _condition();
        return _met || (_timeoutMilliseconds && *_timeoutMilliseconds <= 0);
    }
    template <TaskPromiseType P> void await_suspend(std::coroutine_handle<P> awaiting) {
        if (_timeoutMilliseconds)
            _deadline = Scheduler().GameUnits() + Scheduler().UnitsFromMilliseconds(*_timeoutMilliseconds);
        Arm(awaiting, TaskScheduler::Phase::Update);
    }
    /// True when the condition held, false when the bound came first.
    bool await_resume();
    bool IsReady(const TaskScheduler& scheduler) override;

private:
    std::function<bool()> _condition;
    std::optional<int64_t> _timeoutMilliseconds;
    std::optional<int64_t> _deadline;
    std::exception_ptr _error;
    bool _met = false;
};

/// Resumes in the fixed step that completes the count, after that step's fixed updates.
class FixedStepsWait : public EngineWait {
public:
    explicit FixedStepsWait(int64_t steps) : _steps(steps) {}
    bool await_ready() const noexcept { return _steps <= 0; }
    template <TaskPromiseType P> void await_suspend(std::coroutine_handle<P> awaiting) {
        _target = Scheduler().FixedSteps() + _steps;
        Arm(awaiting, TaskScheduler::Phase::FixedStep);
    }
    void await_resume() const noexcept {}
    bool IsReady(const TaskScheduler& scheduler) override { return scheduler.FixedSteps() >= _target; }

private:
    int64_t _steps;
    int64_t _target = 0;
};

/// Resumes at the end of this frame, before its deferred destroys (or of the next frame when
/// already past that point).
class EndOfFrameWait : public EngineWait {
public:
    bool await_ready() const noexcept { return false; }
    template <TaskPromiseType P> void await_suspend(std::coroutine_handle<P> awaiting) {
        Arm(awaiting, TaskScheduler::Phase::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

} // namespace detail

/// co_await NextFrame(): resumes in the next frame's update step.
inline detail::FramesWait NextFrame() { return detail::FramesWait(1); }
inline detail::FramesWait DelayFrames(int64_t frames) { return detail::FramesWait(frames); }
/// Game-time milliseconds, counted on the frame updates.
inline detail::GameTimeWait Delay(int64_t milliseconds) {
    return detail::GameTimeWait::Milliseconds(milliseconds);
}
inline detail::GameTimeWait DelaySeconds(double seconds) { return detail::GameTimeWait::Seconds(seconds); }
/// Real seconds, whatever the game time does.
inline detail::RealtimeWait DelayRealtime(double seconds) { return detail::RealtimeWait(seconds); }
/// Tests `condition` now and then once per frame until it holds.
inline detail::ConditionWait WaitUntil(std::function<bool()> condition) {
    return detail::ConditionWait(std::move(condition), std::nullopt);
}
/// The same with a bound in game milliseconds; co_await gives false when the bound came first.
inline detail::ConditionWait WaitUntil(std::function<bool()> condition, int64_t timeoutMilliseconds) {
    return detail::ConditionWait(std::move(condition), timeoutMilliseconds);
}
inline detail::FixedStepsWait WaitFixedSteps(int64_t steps) { return detail::FixedStepsWait(steps); }
inline detail::EndOfFrameWait EndOfFrame() { return {}; }

} // namespace pr
