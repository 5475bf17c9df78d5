/*
 * Passes routine calls on to the current task scheduler, naming each routine by its flow id. An
 * empty handle, with id 0, is answered here without asking the scheduler.
 */
#include "platform/tasks/Flows.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskScheduler.h"

#include <fmt/format.h>

namespace pr {

RoutineHandle StartRoutine(Component& component, Task<void> routine) {
    if (!component.GetGameObject().ActiveInHierarchy()) {
        Log::Error(fmt::format("a routine cannot start on \"{}\": the object is not active",
                               component.GetGameObject().Name()));
        // The task was taken by value and has not started, so its frame is freed without running
        // any of its body.
        return {};
    }
    return {TaskScheduler::Current().Start(std::move(routine), Ref<SceneObject>(component), &component)};
}

void StopRoutine(RoutineHandle routine) {
    if (routine) TaskScheduler::Current().Stop(routine.flowId);
}

void StopAllRoutines(const Component& component) { TaskScheduler::Current().StopRoutinesOf(component); }

bool IsRoutineRunning(RoutineHandle routine) {
    return routine && TaskScheduler::Current().IsRunning(routine.flowId);
}

} // namespace pr
