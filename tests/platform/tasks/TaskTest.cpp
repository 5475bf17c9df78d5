/*
 * Checks when coroutine tasks resume within the frame loop, and what ends them. Forget starts a
 * task as a flow, which runs at once up to its first real wait; after that RunFrames drives it on.
 * Flows report through pointers to locals or fixture members, which the test inspects between
 * frames. Frame numbers follow from the frame length: frame n has a game time of n/60 s. A flow
 * ends by returning, by an uncaught exception, with an object it is bound to, or at engine
 * shutdown, and guards inside the coroutines count the frames freed.
 */
#include "platform/log/LogCapture.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pr {
namespace {

using test::CallLog;
using test::CallRecorder;
using ::testing::ElementsAre;

/// Notes when the frame that held it is freed.
struct FrameGuard {
    int* freed;
    // Runs on a normal end as well as when a suspended coroutine is destroyed, so it also counts
    // flows that never finish.
    ~FrameGuard() { ++*freed; }
};

class Tasks : public test::EngineFixture {
protected:
    CallLog log;
    std::vector<std::string> trace;
    int freed = 0;
};

Task<void> WaitThenNote(bool* flag, std::vector<std::string>* trace) {
    trace->push_back("waiting at frame " + std::to_string(Time::FrameCount()));
    // The condition reads through a pointer, so a change made by the test after the start is seen
    // at the next check.
    co_await WaitUntil([flag] { return *flag; });
    trace->push_back("resumed at frame " + std::to_string(Time::FrameCount()));
}

TEST_F(Tasks, WaitUntilThatAlreadyHoldsCostsNoFrame) {
    RunFrames(2);
    bool ready = true;
    Forget(WaitThenNote(&ready, &trace));
    EXPECT_THAT(trace, ElementsAre("waiting at frame 2", "resumed at frame 2"));

    trace.clear();
    ready = false;
    Forget(WaitThenNote(&ready, &trace));
    RunFrames(2);
    // Set between frames 4 and 5. Nothing polls until a frame runs, so the flow resumes in frame
    // 5.
    ready = true;
    EXPECT_THAT(trace, ElementsAre("waiting at frame 2"));
    RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("waiting at frame 2", "resumed at frame 5"));
    EXPECT_EQ(GetEngine().Tasks().FlowCount(), 0u);
}

Task<void> NoteFrameAfterDelay(int64_t milliseconds, int64_t* frame) {
    co_await Delay(milliseconds);
    *frame = Time::FrameCount();
}

// Worked cases: 16 ms is reached in frame 1 at 16.67 ms, and 2100 ms is exactly 126 frames. A
// delay of 0 does not suspend, so it ends in frame 0, before a frame has run.
struct DelayCase {
    int64_t milliseconds;
    int64_t resumeFrame;
};

class TasksDelay : public Tasks, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(TasksDelay, ResumesInTheFirstFrameThatReachesTheGameTime) {
    // Stands for "not resumed yet", as 0 is a real result here.
    int64_t frame = -1;
    Forget(NoteFrameAfterDelay(GetParam().milliseconds, &frame));
    RunFrames(GetParam().resumeFrame - 1);
    // With a zero delay the flow has already finished inside Forget, so there is no waiting state
    // to check.
    if (GetParam().resumeFrame > 0) {
        EXPECT_EQ(frame, -1);
    }
    RunFrames(1);
    EXPECT_EQ(frame, GetParam().resumeFrame);
}

// Frames are 16.67 ms: 100 ms is exactly six frames, 125 ms needs an eighth.
INSTANTIATE_TEST_SUITE_P(Cases, TasksDelay,
                         ::testing::Values(DelayCase{0, 0}, DelayCase{16, 1}, DelayCase{100, 6},
                                           DelayCase{125, 8}, DelayCase{2100, 126}));

Task<void> WaitStepsThenNote(int64_t steps, CallLog* log) {
    co_await WaitFixedSteps(steps);
    log->calls.push_back(Time::InFixedStep() ? "wait over in a fixed step" : "wait over elsewhere");
}

TEST_F(Tasks, FixedStepWaitEndsAfterThatStepsFixedUpdatesBeforePhysics) {
    GetEngine().Hooks().Add(FrameHook::FixedStep, [this] { log.calls.push_back("physics"); });
    Forget(WaitStepsThenNote(10, &log));
    RunFixedSteps(9);
    // Created after nine steps so that its Start falls in the frame of the tenth step. The Take
    // that follows drops its waking calls and the earlier "physics" entries.
    GameObject::Create("pin").AddComponent<CallRecorder>(log, "pin");
    log.Take();
    // Runs a whole frame, not just the step, so Update and LateUpdate are logged too.
    RunFixedSteps(1);
    EXPECT_THAT(log.Take(), ElementsAre("pin.Start", "pin.FixedUpdate", "wait over in a fixed step",
                                        "physics", "pin.Update", "pin.LateUpdate"));
    // Ten steps of 20 ms after the start: 0.2 s, reached in the twelfth frame.
    EXPECT_EQ(Time::FrameCount(), 12);
}

// The target is held through a Ref, which tests false once the object is destroyed, so the flow
// can ask about it afterwards. The flow is not bound to the target and so goes on without it.
Task<void> DestroyAndWatch(Ref<GameObject> target, std::vector<std::string>* trace) {
    Destroy(*target);
    co_await EndOfFrame();
    trace->push_back(target ? "alive at the end of the frame" : "gone at the end of the frame");
    co_await NextFrame();
    trace->push_back(target ? "alive next frame" : "gone next frame");
}

TEST_F(Tasks, EndOfFrameComesAfterLateUpdatesAndBeforeDeferredDestroys) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<CallRecorder>(log, "a");
    log.Take();
    Forget(DestroyAndWatch(Ref<GameObject>(object), &trace));
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("alive at the end of the frame", "gone next frame"));
    // One frame's worth of calls: the object is destroyed at the end of the first frame, and the
    // second adds nothing.
    EXPECT_THAT(log.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

// Never finishes by itself, so its guard fires only when the suspended frame is destroyed from
// outside.
Task<int> InnerLoop(int* freed, int* iterations) {
    FrameGuard guard{freed};
    for (;;) {
        co_await NextFrame();
        ++*iterations;
    }
    co_return 0;
}

// Waits for the endless inner task, so one flow holds two coroutine frames and adds 2 to freed
// when it is ended. The finished flag would show that the outer body had wrongly been resumed.
Task<void> OuterFlow(int* freed, int* iterations, bool* finished) {
    FrameGuard guard{freed};
    co_await InnerLoop(freed, iterations);
    *finished = true;
}

TEST_F(Tasks, DestroyedOwnerEndsTheWholeFlowSilentlyAndFreesItsFrames) {
    LogCapture capture;
    GameObject& owner = GameObject::Create("owner");
    int iterations = 0;
    bool finished = false;
    Forget(OuterFlow(&freed, &iterations, &finished), Ref<SceneObject>(owner));
    RunFrames(3);
    EXPECT_EQ(iterations, 3);
    // Destruction waits for the end of the frame, so the loop gets a fourth iteration. Both
    // coroutine frames are freed before that same RunFrames call returns.
    Destroy(owner);
    RunFrames(1);
    EXPECT_EQ(iterations, 4);
    EXPECT_EQ(freed, 2);
    RunFrames(3);
    EXPECT_EQ(iterations, 4);
    EXPECT_FALSE(finished);
    EXPECT_EQ(GetEngine().Tasks().FlowCount(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

Task<void> OuterWithOwnedInner(Ref<SceneObject> field, int* freed, int* iterations, bool* finished) {
    FrameGuard guard{freed};
    // Only the inner task is bound to field. When field goes there is no result to hand to the
    // outer task, so the outer one ends as well instead of resuming.
    co_await InnerLoop(freed, iterations).OwnedBy(field);
    *finished = true;
}

TEST_F(Tasks, InnerTaskBoundToAnotherObjectEndsTheFlowWithIt) {
    GameObject& field = GameObject::Create("field");
    int iterations = 0;
    bool finished = false;
    Forget(OuterWithOwnedInner(Ref<SceneObject>(field), &freed, &iterations, &finished));
    RunFrames(2);
    Destroy(field);
    RunFrames(2);
    // Two iterations before Destroy and one in the frame at whose end field is destroyed; the
    // fourth frame adds none.
    EXPECT_EQ(iterations, 3);
    EXPECT_FALSE(finished);
    EXPECT_EQ(freed, 2);
}

TEST_F(Tasks, ShutdownFreesTheFramesOfFlowsStillWaiting) {
    int iterations = 0;
    bool finished = false;
    Forget(OuterFlow(&freed, &iterations, &finished));
    Forget(OuterFlow(&freed, &iterations, &finished));
    RunFrames(1);
    EXPECT_EQ(GetEngine().Tasks().FlowCount(), 2u);
    GetEngine().Shutdown();
    // Two flows of two coroutine frames each.
    EXPECT_EQ(freed, 4);
    EXPECT_EQ(GetEngine().Tasks().FlowCount(), 0u);
}

// With frames = 0 the loop body is skipped and the value is returned without suspending.
Task<int> ValueAfterFrames(int value, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    co_return value;
}

Task<int> Failing() {
    co_await NextFrame();
    throw std::runtime_error("save record is torn");
}

Task<void> Combine(std::vector<std::string>* trace) {
    // C++ does not fix which operand is evaluated first, but the waits add up to one frame either
    // way, so the sum is ready in frame 1.
    int sum = co_await ValueAfterFrames(2, 1) + co_await ValueAfterFrames(3, 0);
    trace->push_back("sum " + std::to_string(sum) + " at frame " + std::to_string(Time::FrameCount()));
    try {
        co_await Failing();
    } catch (const std::runtime_error& error) {
        trace->push_back(std::string("caught: ") + error.what());
    }
    // The same failure without a try block: it leaves the flow, is logged and ends it. The one
    // caught above is not logged, so the exception count is 1.
    co_await Failing();
    trace->push_back("not reached");
}

Task<void> Ticker(int* ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

TEST_F(Tasks, AwaitedTasksPassValuesAndFailuresEndOnlyTheirFlow) {
    LogCapture capture;
    int ticks = 0;
    Forget(Combine(&trace));
    Forget(Ticker(&ticks));
    RunFrames(5);
    EXPECT_THAT(trace, ElementsAre("sum 5 at frame 1", "caught: save record is torn"));
    EXPECT_TRUE(capture.Contains("save record is torn", LogLevel::Exception));
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
    // The ticker runs in all five frames, unaffected by the failure in the other flow, and is the
    // one flow left.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(GetEngine().Tasks().FlowCount(), 1u);
}

Task<void> WaitWithBound(bool* flag, int64_t milliseconds, std::vector<std::string>* trace) {
    // The result tells the two endings apart: true when the condition held, false when the time
    // ran out first.
    bool met = co_await WaitUntil([flag] { return *flag; }, milliseconds);
    trace->push_back((met ? "met at frame " : "bound at frame ") + std::to_string(Time::FrameCount()));
}

TEST_F(Tasks, BoundedWaitEndsAtItsBoundWithFalse) {
    bool never = false;
    bool soon = false;
    Forget(WaitWithBound(&never, 100, &trace));
    Forget(WaitWithBound(&soon, 100, &trace));
    RunFrames(3);
    // Set after frame 3, so it is seen in frame 4. The other wait runs to its bound of 100 ms,
    // which is frame 6.
    soon = true;
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("met at frame 4", "bound at frame 6"));
}

Task<void> RealtimeTicks(std::vector<double>* at) {
    for (;;) {
        // The next delay starts only after this one has resumed, so a long jump of the clock gives
        // one entry, not one for each 0.125 s that passed.
        co_await DelayRealtime(0.125);
        at->push_back(Time::RealtimeSinceStartup());
    }
}

TEST_F(Tasks, RealtimeDelayFollowsTheClockWhateverTheGameTime) {
    std::vector<double> at;
    Forget(RealtimeTicks(&at));
    RunFrames(8);
    // A long pause of the application: real time jumps, game time moves by one frame.
    Clock().AdvanceSeconds(60);
    RunFrames(1);
    ASSERT_EQ(at.size(), 2u);
    // Seven frames are 0.117 s and eight are 0.133 s, so the first delay ends in frame 8. The
    // second would be due at about 0.258 s, but the jump of 60 s ends it in frame 9.
    EXPECT_DOUBLE_EQ(at[0], 8 / 60.0);
    EXPECT_DOUBLE_EQ(at[1], 60 + 9 / 60.0);
}

class RoutineHost : public Component {
public:
    int steps = 0;

    // Static, with the host passed as a pointer that the coroutine keeps in its own frame.
    static Task<void> Count(RoutineHost* host) {
        for (;;) {
            co_await NextFrame();
            ++host->steps;
        }
    }
};

TEST_F(Tasks, RoutineEndsWhenItsObjectIsDeactivatedOrItIsStopped) {
    GameObject& widget = GameObject::Create("widget");
    RoutineHost& host = widget.AddComponent<RoutineHost>();
    RoutineHandle first = StartRoutine(host, RoutineHost::Count(&host));
    RoutineHandle second = StartRoutine(host, RoutineHost::Count(&host));
    RunFrames(2);
    // Two routines share one counter, so two frames give 4 steps. After one is stopped, the next
    // frame adds a single step.
    EXPECT_EQ(host.steps, 4);
    StopRoutine(second);
    EXPECT_FALSE(IsRoutineRunning(second));
    RunFrames(1);
    EXPECT_EQ(host.steps, 5);

    // Off and on again before the routine looks: it still ends.
    widget.SetActive(false);
    widget.SetActive(true);
    // The object is active again by now, so looking at its current state alone would miss the
    // switch; the routine must still notice that it was off in between.
    RunFrames(2);
    EXPECT_EQ(host.steps, 5);
    EXPECT_FALSE(IsRoutineRunning(first));

    LogCapture capture;
    widget.SetActive(false);
    // Starting on an inactive object is refused: the handle returned tests false and an error is
    // logged.
    EXPECT_FALSE(StartRoutine(host, RoutineHost::Count(&host)));
    EXPECT_TRUE(capture.Contains("not active", LogLevel::Error));
}

} // namespace
} // namespace pr
