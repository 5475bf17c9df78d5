#pragma once

#include "platform/tasks/Flows.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace pr {
class Component;
}

namespace quendel {

/// Routines the SDK's services share.
namespace EngineCoroutinesUtility {
/// Waits `delay` real seconds, then calls `method` when there is one.
pr::Task<void> CallMethodWithDelay(double delay, std::function<void()> method);
/// Starts `CallMethodWithDelay` on `owner`.
pr::RoutineHandle StartCoroutineWithDelay(pr::Component& owner, double delay, std::function<void()> method);
/// Once a frame, from now: when `condition` holds or `timeout` real seconds have passed, calls
/// `onCompleted` and ends (it waits until the condition holds, in spite of its name).
pr::Task<void> WaitWhile(double timeout, std::function<bool()> condition, std::function<void()> onCompleted);
} // namespace EngineCoroutinesUtility

} // namespace quendel
