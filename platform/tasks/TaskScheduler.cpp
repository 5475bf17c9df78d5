/*
 * Keeps the live flows and resumes them when their waits are over. Launch stores a flow and runs
 * it to its first suspension; the wait then parks its node through Enqueue, and the matching Run
 * call tests that node on each pass until it is ready. BeginFrame must come before those passes,
 * because waits compare their targets with the clock values it stores. A cancelled flow is freed
 * without resuming, as soon as a pass, Resume or SweepCancelled finds it.
 */
#include "platform/tasks/TaskScheduler.h"

#include "platform/scene/Component.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pr {

namespace {
TaskScheduler* g_current = nullptr;
}

TaskScheduler::TaskScheduler(int64_t unitsPerSecond) : _unitsPerSecond(unitsPerSecond) {
    if (g_current) throw std::logic_error("a task scheduler already exists");
    g_current = this;
}

TaskScheduler::~TaskScheduler() {
    // Runs while g_current is still set, so destructors in the freed frames can still reach
    // Current().
    CancelAll();
    g_current = nullptr;
}

TaskScheduler& TaskScheduler::Current() {
    if (!g_current) throw std::logic_error("no task scheduler exists; start the engine first");
    return *g_current;
}

TaskScheduler* TaskScheduler::TryCurrent() { return g_current; }

uint64_t TaskScheduler::Launch(std::coroutine_handle<> root, detail::TaskPromiseBase& promise,
                               Component* routineOf) {
    auto& flow = *_flows.emplace_back(std::make_unique<detail::Flow>(_nextFlowId++, root, promise));
    promise.flow = &flow;
    if (routineOf) flow.BindAsRoutine(*routineOf);
    // Copied first, because ResumeFlow may free the flow before the return line needs its id.
    uint64_t id = flow.Id();
    ResumeFlow(flow, root);
    return IsRunning(id) ? id : 0;
}

void TaskScheduler::ResumeFlow(detail::Flow& flow, std::coroutine_handle<> handle) {
    // While this is set, DestroyFlow only marks the flow, so a frame is not freed under its own
    // executing code.
    flow.running = true;
    handle.resume();
    flow.running = false;
    if (flow.IsFinished() || flow.destroyPending) DestroyFlow(flow);
}

void TaskScheduler::DestroyFlow(detail::Flow& flow) {
    if (flow.running) {
        flow.destroyPending = true;
        return;
    }
    auto it =
        std::find_if(_flows.begin(), _flows.end(), [&](const auto& entry) { return entry.get() == &flow; });
    if (it == _flows.end()) return;
    // Taken out of the vector before it dies: freeing the frame can launch new flows, which must
    // find _flows in a consistent state.
    std::unique_ptr<detail::Flow> owned = std::move(*it);
    _flows.erase(it);
}

detail::Flow* TaskScheduler::FindFlow(uint64_t flowId) const {
    for (const auto& flow : _flows)
        if (flow->Id() == flowId) return flow.get();
    return nullptr;
}

void TaskScheduler::Stop(uint64_t flowId) {
    if (detail::Flow* flow = FindFlow(flowId)) flow->RequestStop();
}

void TaskScheduler::StopRoutinesOf(const Component& component) {
    for (const auto& flow : _flows)
        if (flow->IsRoutineOf(component)) flow->RequestStop();
}

bool TaskScheduler::IsRunning(uint64_t flowId) const {
    detail::Flow* flow = FindFlow(flowId);
    return flow && !flow->IsFinished() && !flow->IsCancelled();
}

int64_t TaskScheduler::UnitsFromSeconds(double seconds) const {
    // Rounds to nearest: at 60 units per second, 0.03 s is 1.8 and gives 2, while
    // UnitsFromMilliseconds(30) cuts to 1.
    return static_cast<int64_t>(std::llround(seconds * static_cast<double>(_unitsPerSecond)));
}

void TaskScheduler::BeginFrame(int64_t frame, int64_t gameUnits, double realtime) {
    _frame = frame;
    _gameUnits = gameUnits;
    _realtime = realtime;
}

void TaskScheduler::RunFixedStep() {
    // Counted before the pass, so a one-step wait begun at count 4 has target 5 and resumes in
    // this pass.
    ++_fixedSteps;
    RunList(_fixed);
}

void TaskScheduler::RunUpdate() { RunList(_update); }
void TaskScheduler::RunEndOfFrame() { RunList(_endOfFrame); }

void TaskScheduler::RunList(detail::WaitList& list) {
    list.RunPass([&](detail::WaitNode& node) {
        detail::Flow& flow = *node.flow;
        if (flow.IsCancelled()) {
            list.Remove(node);
            DestroyFlow(flow);
            return;
        }
        if (!node.IsReady(*this)) return;
        // Must precede the resume, which may destroy the frame that holds this node.
        list.Remove(node);
        ResumeFlow(flow, node.handle);
    });
}

void TaskScheduler::Enqueue(Phase phase, detail::WaitNode& node) {
    switch (phase) {
    case Phase::FixedStep:
        _fixed.Add(node);
        break;
    case Phase::Update:
        _update.Add(node);
        break;
    case Phase::EndOfFrame:
        _endOfFrame.Add(node);
        break;
    }
}

void TaskScheduler::Resume(detail::WaitNode& node) {
    detail::Flow& flow = *node.flow;
    if (flow.IsCancelled())
        DestroyFlow(flow);
    else
        ResumeFlow(flow, node.handle);
}

void TaskScheduler::SweepCancelled() {
    // Ids rather than pointers, since freeing one flow can change _flows or remove another flow
    // listed here.
    std::vector<uint64_t> cancelled;
    for (const auto& flow : _flows)
        if (flow->IsCancelled()) cancelled.push_back(flow->Id());
    for (uint64_t id : cancelled)
        if (detail::Flow* flow = FindFlow(id)) DestroyFlow(*flow);
}

void TaskScheduler::CancelAll() {
    // Frames freed here may start new flows in their destructors; those go in a later round. A flow
    // whose code is running (shutdown asked for from inside it) goes when it suspends.
    for (;;) {
        std::vector<std::unique_ptr<detail::Flow>> idle;
        for (auto& flow : _flows) {
            if (flow->running)
                flow->destroyPending = true;
            else
                idle.push_back(std::move(flow));
        }
        // Drops the moved-out entries before idle.clear() runs destructors, which may search
        // _flows.
        std::erase(_flows, nullptr);
        if (idle.empty()) return;
        idle.clear();
    }
}

} // namespace pr
