/*
 * Drives WaitUntil frame by frame and checks the frame in which it ends, which of its two outcomes
 * it reports, and that it dies with its owner. A test starts BoundedWait as a flow and hands it a
 * WaitState; the coroutine polls through the state's condition and writes its ending back there.
 * The test then steps the engine with RunFrames and reads the state. One suite varies start frame,
 * bound and ready frame, while the other takes the owner away mid-wait. Both ask for a flow count
 * of zero at the end, so a wait that stays suspended fails them.
 */
#include "platform/loop/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pr {
namespace {

using ::testing::ElementsAre;

/// What a bounded wait saw: how it ended, and whether its condition ran after its owner was gone.
struct WaitState {
    bool ready = false;
    bool ownerGone = false;
    int conditionCalls = 0;
    int conditionCallsAfterOwnerGone = 0;
    std::vector<std::string> ends;

    // The returned function holds a raw pointer to this state, so the state has to stay at the
    // same address for as long as the wait may poll it.
    std::function<bool()> Condition() {
        return [this] {
            ++conditionCalls;
            if (ownerGone) ++conditionCallsAfterOwnerGone;
            return ready;
        };
    }
};

Task<void> BoundedWait(WaitState* state, int64_t boundMs) {
    const bool met = co_await WaitUntil(state->Condition(), boundMs);
    // Written after the wait resumes, so the text carries the frame of resumption as well as the
    // outcome. A second ending would add a second entry.
    state->ends.push_back((met ? "met at frame " : "bound at frame ") + std::to_string(Time::FrameCount()));
}

// Puts the owner on the inner task alone. If the end of that task resumed this one, the extra
// entry would show up in ends, which the owner test requires to be empty.
Task<void> AwaitOwnedWait(WaitState* state, Ref<SceneObject> owner) {
    co_await BoundedWait(state, 100).OwnedBy(std::move(owner));
    state->ends.push_back("the awaiting task went on");
}

class WaitUntilBound : public test::EngineFixture {
protected:
    WaitState state;
};

struct BoundCase {
    const char* name;
    int64_t startFrame;
    int64_t boundMs;
    /// The condition holds from the update of this frame on; -1 for never.
    int64_t readyFrame;
    const char* end;
};

class WaitUntilBoundCases : public WaitUntilBound, public ::testing::WithParamInterface<BoundCase> {};

// Frames are 16.67 ms: 100 ms is six frames, 125 ms needs an eighth.
TEST_P(WaitUntilBoundCases, EndsOnceInTheFirstFrameThatSettlesIt) {
    const BoundCase& c = GetParam();
    RunFrames(c.startFrame);
    // Covers a condition that holds before the wait starts, which the loop can't set because it
    // begins one frame later. With start 2 and ready frame 2 this is true; with -1 it stays false.
    state.ready = c.readyFrame >= 0 && c.readyFrame <= c.startFrame;
    Forget(BoundedWait(&state, c.boundMs));
    // Runs 400 frames whatever the row, past the latest expected end at frame 300, so a late extra
    // entry would break the single-element match.
    for (int64_t frame = c.startFrame + 1; frame <= c.startFrame + 400; ++frame) {
        // Set before the frame runs, so the update of that same frame already sees it.
        if (frame == c.readyFrame) state.ready = true;
        RunFrames(1);
    }
    EXPECT_THAT(state.ends, ElementsAre(c.end));
    EXPECT_EQ(GetEngine().Tasks().FlowCount(), 0u);
}

// A bound between frames ends at the later one: 125 ms lies between seven frames (116.7 ms) and
// eight (133.3 ms), so the wait ends at frame 8. From frame 5, 100 ms gives 5 + 6 = 11. When
// condition and bound fall in the same frame the condition wins, even with a bound of zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitUntilBoundCases,
    ::testing::Values(BoundCase{"BoundAtSixFrames", 0, 100, -1, "bound at frame 6"},
                      BoundCase{"BoundFromALaterStart", 5, 100, -1, "bound at frame 11"},
                      BoundCase{"BoundBetweenFrames", 0, 125, -1, "bound at frame 8"},
                      BoundCase{"ConditionBeforeBound", 0, 100, 3, "met at frame 3"},
                      BoundCase{"ConditionOnTheBoundsFrameWins", 0, 100, 6, "met at frame 6"},
                      BoundCase{"ConditionAfterBound", 0, 100, 7, "bound at frame 6"},
                      BoundCase{"HeldAtOnceCostsNoFrame", 2, 100, 2, "met at frame 2"},
                      BoundCase{"ZeroBoundCostsNoFrame", 2, 0, -1, "bound at frame 2"},
                      BoundCase{"NegativeBoundCostsNoFrame", 2, -40, -1, "bound at frame 2"},
                      BoundCase{"HeldAtOnceBeatsAZeroBound", 2, 0, 2, "met at frame 2"},
                      BoundCase{"LongBoundKeepsWaiting", 0, 3'600'000, 300, "met at frame 300"}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

/// A component that marks its wait's state when it goes.
class WaitHost : public Component {
public:
    WaitState* state = nullptr;
    // Uses state without a null check, so a test must assign it before the host can be destroyed.
    void OnDestroy() override { state->ownerGone = true; }
};

struct OwnerCase {
    const char* name;
    /// Starts a wait bound to `host`; `end` takes the host away.
    std::function<void(WaitHost&, WaitState&)> start;
    std::function<void(WaitHost&)> end;
};

class WaitUntilOwner : public WaitUntilBound, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(WaitUntilOwner, EndsWithItsOwnerAndNeverTestsItsConditionAgain) {
    GameObject& object = GameObject::Create("host");
    WaitHost& host = object.AddComponent<WaitHost>();
    host.state = &state;
    GetParam().start(host, state);
    RunFrames(2);
    // Proves the wait was polling before its owner goes. Without this, a wait that had not started
    // would pass the checks below.
    ASSERT_GT(state.conditionCalls, 0);
    GetParam().end(host);
    // The bound passes and the condition comes to hold: neither may reach the ended flow.
    RunFrames(10);
    state.ready = true;
    RunFrames(2);
    EXPECT_TRUE(state.ends.empty());
    EXPECT_EQ(state.conditionCallsAfterOwnerGone, 0);
    EXPECT_EQ(GetEngine().Tasks().FlowCount(), 0u);
}

// The rows differ in where the owner is attached: to the forgotten flow, to a routine on the
// component, or to an inner task awaited by a flow without an owner. The routine row destroys the
// component and not its object.
INSTANTIATE_TEST_SUITE_P(
    Owners, WaitUntilOwner,
    ::testing::Values(OwnerCase{"ForgottenWithItsObjectDestroyed",
                                [](WaitHost& host, WaitState& state) {
                                    Forget(BoundedWait(&state, 100), Ref<SceneObject>(host.GetGameObject()));
                                },
                                [](WaitHost& host) { Destroy(host.GetGameObject()); }},
                      OwnerCase{"ForgottenWithItsObjectDestroyedAtOnce",
                                [](WaitHost& host, WaitState& state) {
                                    Forget(BoundedWait(&state, 100), Ref<SceneObject>(host.GetGameObject()));
                                },
                                [](WaitHost& host) { DestroyImmediate(host.GetGameObject()); }},
                      OwnerCase{"RoutineWithItsComponentDestroyed",
                                [](WaitHost& host, WaitState& state) {
                                    StartRoutine(host, BoundedWait(&state, 100));
                                },
                                [](WaitHost& host) { Destroy(host); }},
                      OwnerCase{"AwaitedTaskOwnedByTheObject",
                                [](WaitHost& host, WaitState& state) {
                                    Forget(AwaitOwnedWait(&state, Ref<SceneObject>(host.GetGameObject())));
                                },
                                [](WaitHost& host) { Destroy(host.GetGameObject()); }}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
