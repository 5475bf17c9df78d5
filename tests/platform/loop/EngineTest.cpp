/*
 * Checks the engine's frame loop: the order of its phases, the fixed steps, the time seen in each
 * phase, quitting, shutdown, failing or removed hooks and callbacks posted from another thread.
 * Most tests use the fixture's engine and attach hooks or components that write into a shared
 * list, which is then compared with the expected order. At 60 frames and 50 fixed steps per second
 * the first frame has no fixed step and the second has one, so the number of frames run before a
 * check matters.
 */
#include "platform//loop/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/loop/FrameTiming.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/signal/ScopedConnection.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pr {
namespace {

using test::CallLog;
using test::CallRecorder;
using ::testing::ElementsAre;

// Hooks and CallRecorder components write into the same log, so their calls can be compared in one
// sequence.
class EngineLoop : public test::EngineFixture {
protected:
    CallLog log;
};

/// Destroys its own object in LateUpdate so the end-of-frame destroy shows in the order.
class LeavesAfterLateUpdate : public CallRecorder {
public:
    using CallRecorder::CallRecorder;

protected:
    // The base call comes first so that LateUpdate is recorded ahead of the calls that the destroy
    // causes.
    void LateUpdate() override {
        CallRecorder::LateUpdate();
        Destroy(GetGameObject());
    }
};

TEST_F(EngineLoop, PhasesRunInFrameOrder) {
    FrameHooks& hooks = GetEngine().Hooks();
    hooks.Add(FrameHook::InputPoll, [this] { log.calls.push_back("input"); });
    hooks.Add(FrameHook::FixedStep, [this] { log.calls.push_back("physics"); });
    hooks.Add(FrameHook::AfterUpdate, [this] { log.calls.push_back("after"); });
    hooks.Add(FrameHook::Render, [this] { log.calls.push_back("render"); });
    // Added last, but its order of -1 puts it ahead of "physics", which has the default order.
    hooks.Add(
        FrameHook::FixedStep, [this] { log.calls.push_back("rigid bodies"); }, -1);
    // This frame uses up the one without a fixed step: 1/60 s is less than 0.02 s. The next one
    // reaches 2/60 s and runs one step, so FixedUpdate shows in the list.
    RunFrames(1);
    GameObject::Create("a").AddComponent<LeavesAfterLateUpdate>(log, "a");
    // Drops what was recorded so far, so that only the next frame is compared.
    log.Take();
    RunFrames(1);
    EXPECT_THAT(log.Take(),
                ElementsAre("input", "a.Start", "a.FixedUpdate", "rigid bodies", "physics", "a.Update",
                            "a.LateUpdate", "after", "a.OnDisable", "a.OnDestroy", "render"));
}

/// Pretends every frame took a whole second, as after a stall.
class StallingPacer : public IFramePacer {
public:
    int64_t WaitForNextFrame() override { return FrameTiming::kUnitsPerSecond; }
    void SetTargetFrameRate(int) override {}
};

// A second would need 50 steps, but a frame runs at most 5, which is 0.1 s. The rest is dropped
// rather than caught up later, so three frames give a game time of 0.3 s.
TEST(EngineStall, SlowFrameRunsAtMostFiveFixedStepsAndTimeStaysWithThem) {
    ManualClock clock;
    StallingPacer pacer;
    Engine engine(clock, pacer);
    std::vector<int> stepsPerFrame;
    // Input is polled before the fixed steps, so each frame opens its own counter here before the
    // next hook adds to it.
    engine.Hooks().Add(FrameHook::InputPoll, [&] { stepsPerFrame.push_back(0); });
    engine.Hooks().Add(FrameHook::FixedStep, [&] { ++stepsPerFrame.back(); });
    engine.RunFrames(3);
    EXPECT_THAT(stepsPerFrame, ElementsAre(5, 5, 5));
    EXPECT_DOUBLE_EQ(Time::GameTime(), 0.3);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.1f);
}

/// Writes what the time reads in each phase.
class TimeProbe : public Component {
public:
    std::vector<std::string> readings;

protected:
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    // std::to_string prints six decimals, so the readings can be compared as text in spite of
    // small rounding differences.
    void Note(const char* phase) {
        readings.push_back(std::string(phase) + " dt=" + std::to_string(Time::DeltaTime()) +
                           " t=" + std::to_string(Time::GameTime()));
    }
};

// The fixed step in the second frame reads its own time, 0.02, while Update reads the frame's
// time, 2/60 = 0.033333. The delta goes back to 1/60 after the step.
TEST_F(EngineLoop, TimeReadsTheFixedStepInsideFixedUpdates) {
    TimeProbe& probe = GameObject::Create("probe").AddComponent<TimeProbe>();
    RunFrames(2);
    EXPECT_THAT(probe.readings, ElementsAre("update dt=0.016667 t=0.016667", "fixed dt=0.020000 t=0.020000",
                                            "update dt=0.016667 t=0.033333"));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

/// Asks for a quit in the frame given.
class QuitsOnFrame : public Component {
public:
    explicit QuitsOnFrame(int64_t frame) : _frame(frame) {}

protected:
    // The request is made in the middle of a frame, which shows whether that frame is still
    // finished and counted.
    void Update() override {
        if (Time::FrameCount() == _frame) Engine::Current().RequestQuit();
    }

private:
    int64_t _frame;
};

// Run returns the number of frames it ran, including the one that asked. The request stays set, so
// a second Run returns 0 without running a frame.
TEST_F(EngineLoop, QuitEndsTheRunAfterTheFrameThatAskedForIt) {
    GameObject::Create("quitter").AddComponent<QuitsOnFrame>(3);
    EXPECT_EQ(GetEngine().Run(), 3);
    EXPECT_TRUE(GetEngine().IsQuitRequested());
    EXPECT_EQ(GetEngine().Run(10), 0);
}

// Objects and scenes go first, then the shutdown hooks run in reverse order of adding: "ads" was
// added last and stops first. The second call must add nothing to the list, and a frame asked for
// afterwards gives only a warning.
TEST_F(EngineLoop, ShutdownDestroysObjectsBeforeServicesStop) {
    GameObject::Create("a").AddComponent<CallRecorder>(log, "a");
    FrameHooks& hooks = GetEngine().Hooks();
    hooks.Add(FrameHook::Shutdown, [this] {
        log.calls.push_back("prefs stop (scenes left: " + std::to_string(Scenes().SceneCount()) + ")");
    });
    hooks.Add(FrameHook::Shutdown, [this] { log.calls.push_back("ads stop"); });
    RunFrames(1);
    log.Take();
    GetEngine().Shutdown();
    GetEngine().Shutdown();
    EXPECT_THAT(log.Take(),
                ElementsAre("a.OnDisable", "a.OnDestroy", "ads stop", "prefs stop (scenes left: 0)"));
    LogCapture capture;
    GetEngine().RunFrame();
    EXPECT_TRUE(capture.Contains("shut down", LogLevel::Warning));
}

// The hook throws before the objects are updated, yet they still get their calls. FixedUpdate is
// missing from the list only because this is the first frame.
TEST_F(EngineLoop, FailingHookIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    GetEngine().Hooks().Add(FrameHook::InputPoll, [] { throw std::runtime_error("no display"); });
    GameObject::Create("a").AddComponent<CallRecorder>(log, "a");
    log.Take();
    RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    EXPECT_TRUE(capture.Contains("no display", LogLevel::Exception));
}

TEST_F(EngineLoop, HookRemovedWhileRunningDoesNotRunAgain) {
    FrameHooks& hooks = GetEngine().Hooks();
    int runs = 0;
    // Declared before the hook is added, because the callback captures it by reference and
    // disconnects itself through it while it runs.
    Connection hook;
    hook = hooks.Add(FrameHook::Render, [&] {
        ++runs;
        hook.Disconnect();
    });
    RunFrames(3);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace pr

namespace pr {
namespace {

TEST_F(EngineLoop, CallbackPostedFromAnotherThreadRunsOnTheNextFrameBeforeInput) {
    std::vector<std::string> order;
    ScopedConnection inputHook =
        GetEngine().Hooks().Add(FrameHook::InputPoll, [&] { order.push_back("input"); });
    std::thread poster([&] { GetEngine().MainThread().Post([&] { order.push_back("posted"); }); });
    // Waiting for the thread ensures that the callback is queued before the frame starts. The list
    // is still empty afterwards, so Post itself does not run the callback.
    poster.join();
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    EXPECT_THAT(order, ::testing::ElementsAre("posted", "input"));
}

} // namespace
} // namespace pr
