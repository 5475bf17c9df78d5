#pragma once

#include "platform/scene/Component.h"
#include "platform/tasks/Flows.h"

#include <functional>

namespace quendel {

/// Runs the SDK's routines on the SDK root; they end when the root is destroyed.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual pr::RoutineHandle Run(pr::Task<void> routine) = 0;
    virtual pr::RoutineHandle Run(double delay, std::function<void()> action) = 0;
    virtual void Stop(pr::RoutineHandle handle) = 0;
};

class CoroutineRunner final : public pr::Component, public ICoroutineRunner {
public:
    pr::RoutineHandle Run(pr::Task<void> routine) override;
    pr::RoutineHandle Run(double delay, std::function<void()> action) override;
    void Stop(pr::RoutineHandle handle) override { pr::StopRoutine(handle); }
};

} // namespace quendel
