#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>

namespace pr::detail {

class Flow;

/// What every task's promise shares: its place in the chain of awaiting tasks of one flow.
struct TaskPromiseBase {
    Flow* flow = nullptr;
    TaskPromiseBase* parent = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    /// Set when the task was bound to an object; the flow ends once it is gone.
    Ref<SceneObject> owner;
    bool hasOwner = false;
};

/// One chain of tasks started without being awaited (fire and forget, or a component's routine):
/// owns the root coroutine frame and knows the innermost task that is running or waiting.
class Flow {
public:
    Flow(uint64_t id, std::coroutine_handle<> root, TaskPromiseBase& rootPromise);
    ~Flow();
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;

    uint64_t Id() const { return _id; }
    std::coroutine_handle<> Root() const { return _root; }
    TaskPromiseBase* Current() const { return _current; }
    void SetCurrent(TaskPromiseBase* promise) { _current = promise; }

    /// Ends with the object's deactivation or destruction, as a component's routine does.
    void BindAsRoutine(Component& component);
    bool IsRoutineOf(const Component& component) const;
    void RequestStop() { _stopRequested = true; }
    /// Stopped, or an owner in the chain is gone, or the routine's object was deactivated.
    bool IsCancelled() const;

    /// Called as the root task ends; a failure is logged here and ends only this flow.
    void FinishRoot(std::exception_ptr error);
    bool IsFinished() const { return _finished; }

    /// While a flow's code runs its frames cannot be freed; a destroy asked for meanwhile waits
    /// until the flow next suspends.
    bool running = false;
    bool destroyPending = false;

private:
    uint64_t _id;
    std::coroutine_handle<> _root;
    TaskPromiseBase* _current;
    Ref<GameObject> _routineObject;
    uint64_t _routineComponentId = 0;
    uint64_t _routineDeactivations = 0;
    bool _stopRequested = false;
    bool _finished = false;
};

} // namespace pr::detail
