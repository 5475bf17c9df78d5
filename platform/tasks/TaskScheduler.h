#pragma once

#include "platform/scene/Ref.h"
#include "platform/tasks/Flow.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WaitList.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pr {

class Component;

/// Runs the flows of the main thread: starts them, resumes them from the frame loop's phases when
/// their waits are over, and ends them silently when their owners are gone. No threads.
class TaskScheduler {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    /// Game time comes in whole units; `unitsPerSecond` says how fine they are.
    explicit TaskScheduler(int64_t unitsPerSecond);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// The live scheduler; throws std::logic_error when there is none.
    static TaskScheduler& Current();
    static TaskScheduler* TryCurrent();

    /// Runs the task at once up to its first wait and keeps it going from there. Returns the
    /// flow's id (0 when it already ended).
    template <class T>
    uint64_t Start(Task<T> task, Ref<SceneObject> owner = {}, Component* routineOf = nullptr);
    /// The flow ends silently before it next resumes.
    void Stop(uint64_t flowId);
    void StopRoutinesOf(const Component& component);
    bool IsRunning(uint64_t flowId) const;
    size_t FlowCount() const { return _flows.size(); }

    /// The frame loop tells the waits what time it is at the start of each frame.
    void BeginFrame(int64_t frame, int64_t gameUnits, double realtime);
    void RunFixedStep();
    void RunUpdate();
    void RunEndOfFrame();
    /// Frees flows that were stopped or lost their owner, at the end of the frame.
    void SweepCancelled();
    /// Tear-down: every flow goes without resuming.
    void CancelAll();

    int64_t Frame() const { return _frame; }
    int64_t GameUnits() const { return _gameUnits; }
    double Realtime() const { return _realtime; }
    int64_t FixedSteps() const { return _fixedSteps; }
    int64_t UnitsFromMilliseconds(int64_t milliseconds) const {
        return milliseconds * _unitsPerSecond / 1000;
    }
    int64_t UnitsFromSeconds(double seconds) const;

    /// Waits register here, in the list of the phase that resumes them.
    void Enqueue(Phase phase, detail::WaitNode& node);
    /// Resumes a waiting flow now, or ends it when it was cancelled meanwhile.
    void Resume(detail::WaitNode& node);

private:
    uint64_t Launch(std::coroutine_handle<> root, detail::TaskPromiseBase& promise, Component* routineOf);
    void ResumeFlow(detail::Flow& flow, std::coroutine_handle<> handle);
    void DestroyFlow(detail::Flow& flow);
    void RunList(detail::WaitList& list);
    detail::Flow* FindFlow(uint64_t flowId) const;

    std::vector<std::unique_ptr<detail::Flow>> _flows;
    detail::WaitList _fixed;
    detail::WaitList _update;
    detail::WaitList _endOfFrame;
    int64_t _unitsPerSecond;
    uint64_t _nextFlowId = 1;
    int64_t _frame = 0;
    int64_t _gameUnits = 0;
    double _realtime = 0;
    int64_t _fixedSteps = 0;
};

template <class T> uint64_t TaskScheduler::Start(Task<T> task, Ref<SceneObject> owner, Component* routineOf) {
    if (!task.Valid()) return 0;
    auto handle = task.Release();
    auto& promise = handle.promise();
    if (owner.Identity() != 0) {
        promise.owner = std::move(owner);
        promise.hasOwner = true;
    }
    return Launch(handle, promise, routineOf);
}

} // namespace pr
