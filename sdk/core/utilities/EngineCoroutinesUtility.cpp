/*
 * Builds the shared waiting routines on real time, so they do not depend on the game's time scale.
 */
#include "sdk/core/utilities/EngineCoroutinesUtility.h"

#include "platform/loop/Time.h"
#include "platform/tasks/Waits.h"

namespace quendel::EngineCoroutinesUtility {

pr::Task<void> CallMethodWithDelay(double delay, std::function<void()> method) {
    co_await pr::DelayRealtime(delay);
    if (method) method();
}

pr::RoutineHandle StartCoroutineWithDelay(pr::Component& owner, double delay, std::function<void()> method) {
    return pr::StartRoutine(owner, CallMethodWithDelay(delay, std::move(method)));
}

pr::Task<void> WaitWhile(double timeout, std::function<bool()> condition, std::function<void()> onCompleted) {
    const double start = pr::Time::RealtimeSinceStartup();
    // An empty condition never holds, so the full timeout passes. A condition that holds at once,
    // or a timeout of 0, completes without waiting a frame.
    while (!(condition && condition()) && pr::Time::RealtimeSinceStartup() - start < timeout)
        co_await pr::NextFrame();
    if (onCompleted) onCompleted();
}

} // namespace quendel::EngineCoroutinesUtility
