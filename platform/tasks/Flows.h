#pragma once

#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

#include <cstdint>

namespace pr {

class Component;

/// Starts `task` without awaiting it: it runs at once up to its first wait and goes on from the
/// frame loop. It ends silently when `owner` (if given) is destroyed; a failure is logged and ends
/// only this flow.
template <class T> void Forget(Task<T> task, Ref<SceneObject> owner = {});

/// Names a routine started on a component, to stop it early.
struct RoutineHandle {
    uint64_t flowId = 0;
    explicit operator bool() const { return flowId != 0; }
};

/// A resumable routine on a component: it ends when the component is destroyed or its object is
/// deactivated. Refused (with an error) on an object that is not active.
RoutineHandle StartRoutine(Component& component, Task<void> routine);
/// Ends the routine before it next resumes; a handle of a routine that already ended is ignored.
void StopRoutine(RoutineHandle routine);
void StopAllRoutines(const Component& component);
/// True until the routine ends or is stopped.
bool IsRoutineRunning(RoutineHandle routine);

} // namespace pr

#include "platform/tasks/TaskScheduler.h"

namespace pr {
template <class T> void Forget(Task<T> task, Ref<SceneObject> owner) {
    TaskScheduler::Current().Start(std::move(task), std::move(owner));
}
} // namespace pr
