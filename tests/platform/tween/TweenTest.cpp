/*
 * Steps the engine a known number of frames and compares tweened values, handle states and
 * callback notes with results worked out by hand. The fixture's helper uses a linear ease, which
 * makes the value after n frames a simple fraction of the way. Tweens advance inside RunFrames,
 * and the handle a test keeps serves to query, kill or await them. Tests that care about callback
 * timing write the frame number into a trace and compare it as a whole.
 */
#include "platform/log/LogCapture.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pr {
namespace {

using ::testing::ElementsAre;

class TweenTest : public test::EngineFixture {
protected:
    /// A linear tween of `value` to `end`; a frame is 1/60 s, so 0.1 s is six frames.
    TweenHandle Linear(float* value, float end, float duration) {
        // Getter and setter keep the raw pointer, so the float must stay alive for as long as the
        // tween can update.
        return Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::string FrameNote(const char* what) {
        return std::string(what) + " " + std::to_string(Time::FrameCount());
    }

    // Notes are kept in call order, so one comparison checks order and count together.
    std::vector<std::string> trace;
};

TEST_F(TweenTest, ReachesItsEndExactlyAndCompletesOnce) {
    float value = 0;
    int completions = 0;
    TweenHandle tween = Linear(&value, 10, 0.1f).OnComplete([&] { ++completions; });
    RunFrames(3);
    EXPECT_NEAR(value, 5, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    RunFrames(3);
    // Exact equality, unlike the midpoint: the last step must land on the end value itself, with
    // no rounding error left over from the frame times.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // Three more frames show that a finished tween doesn't complete again.
    RunFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GetEngine().Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    float value = 0;
    TweenHandle tween = Linear(&value, 1, 0.05f).SetDelay(0.05f);
    // Delay and duration are three frames each, so after two frames the tween is still waiting.
    RunFrames(2);
    EXPECT_EQ(value, 0);
    // Something else moves the value while the tween waits; the tween starts from there.
    value = 0.5f;
    RunFrames(2);
    // Frame 4 is the first of the tween's own three, so it has gone a third of the way from 0.5 to
    // 1, about 0.667. A start read at creation would give 0.333.
    EXPECT_NEAR(value, 0.5f + 0.5f / 3, 1e-4f);
    RunFrames(2);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Time::FrameCount(), 6);
}

TEST_F(TweenTest, DefaultEaseAppliesWhenNoneIsSet) {
    float value = 0;
    // No SetEase here, so halfway through its six frames the tween must match the manager's
    // default curve.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f);
    RunFrames(3);
    EXPECT_NEAR(value, EaseValue(TweenManager::kDefaultEase, 0.5f), 1e-4f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // Handed to SetLoops as it is; -1 repeats without end.
    int loops;
    int frames;
    float expected;
    bool stillActive;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EachLoopRunsAsItsTypeSays) {
    float value = 0;
    TweenHandle tween = Linear(&value, 1, 0.1f).SetLoops(GetParam().loops, GetParam().type);
    RunFrames(GetParam().frames);
    EXPECT_NEAR(value, GetParam().expected, 1e-4f);
    EXPECT_EQ(tween.IsActive(), GetParam().stillActive);
}

// One loop lasts six frames. Frame 9 is halfway through the second: Restart gives 0.5 and
// Incremental 1 + 0.5 = 1.5. Yoyo at frame 8 has come back two frames of six, 1 - 2/6 = 2/3. The
// endless row runs 603 = 100 * 6 + 3 frames, so it stops halfway through loop 101.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    ::testing::Values(LoopCase{"RestartSecondLoopStartsOver", LoopType::Restart, 2, 9, 0.5f, true},
                      LoopCase{"RestartEndsAtTheEnd", LoopType::Restart, 2, 12, 1, false},
                      LoopCase{"YoyoSecondLoopComesBack", LoopType::Yoyo, 2, 8, 2 / 3.0f, true},
                      LoopCase{"YoyoEvenLoopsEndAtTheStart", LoopType::Yoyo, 2, 12, 0, false},
                      LoopCase{"IncrementalBuildsOn", LoopType::Incremental, 2, 9, 1.5f, true},
                      LoopCase{"IncrementalEndsAfterBothSteps", LoopType::Incremental, 2, 12, 2, false},
                      LoopCase{"EndlessYoyoNeverEnds", LoopType::Yoyo, -1, 603, 0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 5, d = 0;
    SequenceHandle sequence = Tweens::Sequence();
    // Timeline in frames: a runs from 0 to 6 and b, joined to it, from 0 to 3; the interval fills
    // 6 to 9, its callback fires at 9, and c runs from 9 to 15. Insert and InsertCallback take
    // times from the start of the sequence, so d runs from 3 to 6 and its note falls at 6, without
    // moving what was appended.
    sequence.Append(Linear(&a, 1, 0.1f))
        .Join(Linear(&b, 1, 0.05f))
        .AppendInterval(0.05f)
        .AppendCallback([this] { trace.push_back(FrameNote("interval over at")); })
        .Append(Linear(&c, 10, 0.1f))
        .Insert(0.05f, Linear(&d, 1, 0.05f))
        .InsertCallback(0.1f, [this] { trace.push_back(FrameNote("first part over at")); })
        .OnComplete([this] { trace.push_back(FrameNote("done at")); });

    RunFrames(3);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1);
    // The tween of d begins at this very point, so it has not moved yet.
    EXPECT_EQ(d, 0);
    RunFrames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(c, 5);
    RunFrames(6);
    // Frame 12 is halfway through c, which starts at 5: 5 + 5 / 2 = 7.5.
    EXPECT_NEAR(c, 7.5f, 1e-4f);
    RunFrames(3);
    EXPECT_EQ(c, 10);
    EXPECT_FALSE(sequence.IsActive());
    // The notes follow the timeline, not the order of the calls: the callback inserted at 0.1 s
    // was added after the one behind the interval, yet fires first.
    EXPECT_THAT(trace, ElementsAre("first part over at 6", "interval over at 9", "done at 15"));
}

TEST_F(TweenTest, RestartingSequenceReplaysItsChildrenAndCallbacks) {
    float value = 0;
    SequenceHandle sequence = Tweens::Sequence();
    sequence.AppendCallback([this] { trace.push_back(FrameNote("start")); })
        .Append(Linear(&value, 1, 0.05f))
        .SetLoops(2, LoopType::Restart);
    // The second loop begins in the frame the first one ends (0.05 s is exactly three frames).
    RunFrames(4);
    // Frame 4 is one frame into the second pass, so the value has gone back to 0 and climbed a
    // third.
    EXPECT_NEAR(value, 1 / 3.0f, 1e-4f);
    RunFrames(2);
    EXPECT_EQ(value, 1);
    // The callback at time 0 fires again as the second loop begins, which happens in frame 3 and
    // not one frame later.
    EXPECT_THAT(trace, ElementsAre("start 1", "start 3"));
}

TEST_F(TweenTest, TweenJoinsOnlyOneSequenceBeforeItStarts) {
    LogCapture capture;
    float value = 0;
    TweenHandle started = Linear(&value, 1, 1);
    RunFrames(1);
    SequenceHandle sequence = Tweens::Sequence();
    // The tween has already run a frame, so the sequence turns it down with an error and it stays
    // active by itself.
    sequence.Append(started);
    EXPECT_TRUE(capture.Contains("only once, before it has started", LogLevel::Error));
    EXPECT_TRUE(started.IsActive());
}

struct KillCase {
    bool complete;
    float expectedValue;
    std::vector<std::string> expectedCalls;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, StopsWhereItIsOrJumpsToTheEnd) {
    float value = 0;
    TweenHandle tween =
        Linear(&value, 1, 0.1f).OnComplete([this] { trace.push_back("complete"); }).OnKill([this] {
            trace.push_back("kill");
        });
    RunFrames(3);
    tween.Kill(GetParam().complete);
    // The second call meets a tween that has already ended and must do nothing, or the trace would
    // hold its callbacks twice.
    tween.Kill(GetParam().complete);
    RunFrames(6);
    EXPECT_NEAR(value, GetParam().expectedValue, 1e-4f);
    EXPECT_EQ(trace, GetParam().expectedCalls);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tween.IsComplete(), GetParam().complete);
}

// Three of six frames have run, so a plain kill leaves the value at 0.5 and calls "kill" alone.
// Killing with complete set jumps to 1 and calls "complete" before "kill".
INSTANTIATE_TEST_SUITE_P(Cases, TweenKill,
                         ::testing::Values(KillCase{false, 0.5f, {"kill"}},
                                           KillCase{true, 1, {"complete", "kill"}}));

struct LinkCase {
    const char* name;
    LinkBehaviour behaviour;
    // A plain function pointer, so the rows can use lambdas only if they capture nothing.
    void (*act)(GameObject&);
    bool survives;
};

class TweenLink : public TweenTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(TweenLink, LinkedTweenDiesWithItsObject) {
    GameObject& highlight = GameObject::Create("highlight");
    float value = 0;
    // Loops without end, so it can't finish by itself and its state afterwards depends on the
    // link.
    TweenHandle pulse =
        Linear(&value, 1, 1).SetLoops(-1, LoopType::Yoyo).SetLink(highlight, GetParam().behaviour);
    RunFrames(2);
    GetParam().act(highlight);
    RunFrames(2);
    EXPECT_EQ(pulse.IsActive(), GetParam().survives);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenLink,
                         ::testing::Values(LinkCase{"DisableKills", LinkBehaviour::KillOnDisable,
                                                    [](GameObject& o) { o.SetActive(false); }, false},
                                           LinkCase{"DisableAndEnableInOneFrameStillKills",
                                                    LinkBehaviour::KillOnDisable,
                                                    [](GameObject& o) {
                                                        // By the next update the object is active again, so
                                                        // a look at its current state would miss the gap.
                                                        // The disabling itself has to end the tween.
                                                        o.SetActive(false);
                                                        o.SetActive(true);
                                                    },
                                                    false},
                                           LinkCase{"DestroyKills", LinkBehaviour::KillOnDisable,
                                                    [](GameObject& o) { Destroy(o); }, false},
                                           LinkCase{"DisableSparesADestroyLink", LinkBehaviour::KillOnDestroy,
                                                    [](GameObject& o) { o.SetActive(false); }, true},
                                           LinkCase{"DestroyKillsADestroyLink", LinkBehaviour::KillOnDestroy,
                                                    [](GameObject& o) { Destroy(o); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DestroyedTransformTargetEndsItsTweenQuietly) {
    for (TweenLogBehaviour behaviour : {TweenLogBehaviour::Default, TweenLogBehaviour::ErrorsOnly}) {
        // A new capture per pass keeps the first pass's warning out of the second count.
        LogCapture capture;
        GetEngine().Tweens().SetLogBehaviour(behaviour);
        GameObject& pin = GameObject::Create("pin");
        TweenHandle move = Tweens::Move(pin.GetTransform(), {0, 1, 0}, 1);
        RunFrames(1);
        Destroy(pin);
        RunFrames(2);
        EXPECT_FALSE(move.IsActive());
        // Default reports the lost target exactly once over the two frames, and ErrorsOnly drops
        // that warning. The tween ends either way.
        EXPECT_EQ(capture.Count(LogLevel::Warning), behaviour == TweenLogBehaviour::Default ? 1u : 0u);
    }
}

TEST_F(TweenTest, FixedStepTweenMovesOnlyInFixedSteps) {
    float value = 0;
    std::vector<int64_t> updateFrames;
    Linear(&value, 1, 0.1f).SetUpdate(UpdateType::Fixed).OnUpdate([&] {
        EXPECT_TRUE(Time::InFixedStep());
        updateFrames.push_back(Time::FrameCount());
    });
    // A frame lasts 16.7 ms and the first step is due at 20 ms, so it falls in frame 2, which
    // reaches 33.3 ms. The fifth, at 100 ms, falls in frame 6 and completes the 0.1 s tween.
    RunFrames(6);
    // Five fixed steps of 0.02 s in the frames where they fall: none in the first frame.
    EXPECT_THAT(updateFrames, ElementsAre(2, 3, 4, 5, 6));
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
    float first = 0, second = 0, third = 0;
    TweenHandle later;
    TweenHandle created;
    Linear(&first, 1, 0.1f).OnUpdate([&] {
        // True in the first update alone, as the kill below makes it false. The handle is captured
        // by reference because it is assigned after this callback is set.
        if (later.IsActive()) {
            later.Kill();
            created = Linear(&third, 1, 0.05f);
        }
    });
    later = Linear(&second, 1, 0.1f);
    RunFrames(1);
    // A tween killed by a callback must not be stepped in the rest of the same update, and one
    // created there must not move before the next frame.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 0);
    EXPECT_TRUE(created.IsActive());
    RunFrames(3);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargetsAlone) {
    // The two ints serve as targets through their addresses; their values play no part.
    int canvasGroup = 0, slider = 0;
    float x = 0, y = 0, z = 0;
    Linear(&x, 1, 1).SetTarget(&canvasGroup);
    Linear(&y, 1, 1).SetTarget(&canvasGroup);
    TweenHandle other = Linear(&z, 1, 1).SetTarget(&slider);
    // Returns how many tweens were killed. With complete set they jump to their end even though no
    // frame has run.
    EXPECT_EQ(Tweens::Kill(&canvasGroup, true), 2);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(Tweens::IsTweening(&canvasGroup));
    EXPECT_TRUE(Tweens::IsTweening(&slider));
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, IntegerTweenHandsOverEveryRoundedValue) {
    std::vector<int> shown;
    Tweens::Value(0, 10, 0.1f, [&](int value) { shown.push_back(value); }).SetEase(Ease::Linear);
    RunFrames(7);
    // Ten over six frames gives 1.67, 3.33, 5, 6.67, 8.33 and 10, each rounded to the nearest
    // integer for the callback. The seventh frame adds no call.
    EXPECT_THAT(shown, ElementsAre(2, 3, 5, 7, 8, 10));
}

Task<void> AwaitTween(TweenHandle tween, std::vector<std::string>* trace) {
    // True when the tween completed and false when it was killed; either one resumes the await.
    bool completed = co_await tween.AwaitCompletion();
    trace->push_back((completed ? "completed at " : "killed at ") + std::to_string(Time::FrameCount()));
}

TEST_F(TweenTest, TaskAwaitsCompletionOrKill) {
    float a = 0, b = 0;
    TweenHandle finishing = Linear(&a, 1, 0.05f);
    TweenHandle killed = Linear(&b, 1, 1);
    Forget(AwaitTween(finishing, &trace));
    Forget(AwaitTween(killed, &trace));
    RunFrames(3);
    // Called between frames, so the waiting flow must resume without a further frame for its note
    // to read 3 and to come before the last one.
    killed.Kill();
    // A tween that already finished answers at once.
    Forget(AwaitTween(finishing, &trace));
    EXPECT_THAT(trace, ElementsAre("completed at 3", "killed at 3", "completed at 3"));
    EXPECT_EQ(GetEngine().Tasks().FlowCount(), 0u);
}

} // namespace
} // namespace pr
