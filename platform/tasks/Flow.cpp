/*
 * Tracks one chain of awaiting tasks: it owns the root frame, answers whether the chain should end
 * and logs the root's failure.
 */
#include "platform/tasks/Flow.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

namespace pr::detail {

Flow::Flow(uint64_t id, std::coroutine_handle<> root, TaskPromiseBase& rootPromise)
    : _id(id), _root(root), _current(&rootPromise) {}

Flow::~Flow() {
    // Destroying the root frame destroys every task it awaits, and each wait leaves its list.
    if (_root) _root.destroy();
}

void Flow::BindAsRoutine(Component& component) {
    _routineObject = Ref<GameObject>(component.GetGameObject());
    _routineComponentId = component.InstanceId();
    // Comparing counts later catches a deactivation even if the object is active again by then.
    _routineDeactivations = component.GetGameObject().DeactivationCount();
}

bool Flow::IsRoutineOf(const Component& component) const {
    return _routineComponentId != 0 && _routineComponentId == component.InstanceId();
}

bool Flow::IsCancelled() const {
    if (_stopRequested) return true;
    if (_routineComponentId != 0) {
        GameObject* object = _routineObject.Get();
        if (!object || object->DeactivationCount() != _routineDeactivations) return true;
    }
    // Walks from the innermost task to the root, so a lost owner anywhere in the chain cancels the
    // whole flow.
    for (const TaskPromiseBase* promise = _current; promise; promise = promise->parent)
        if (promise->hasOwner && !promise->owner) return true;
    return false;
}

// Called from a noexcept await_suspend, where an escaping exception would terminate the program,
// so the rethrown error is caught here.
void Flow::FinishRoot(std::exception_ptr error) {
    _finished = true;
    _current = nullptr;
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        Log::Exception(fmt::format("a task failed: {}", failure.what()));
    } catch (...) {
        Log::Exception("a task failed with an unknown error");
    }
}

} // namespace pr::detail
