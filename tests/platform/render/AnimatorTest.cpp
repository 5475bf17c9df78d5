/*
 * Drives an Animator by hand with chosen time steps, so that state changes, event order and curve
 * values can be checked without an engine. A shared controller supplies the states, and a handler
 * set before each test gathers the raised event names in order. Play switches state at once, while
 * a trigger waits for an Update.
 */
#include "platform/render/Animator.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pr {
namespace {

std::shared_ptr<AnimatorController> BlockerController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({.name = "Full_Open", .length = 0});
    // The events are listed out of time order on purpose of the checks below, which expect
    // closing, half, closed whatever the order here.
    c->AddState({.name = "Full_Close",
                 .length = 0.5f,
                 .events = {{0.5f, "closed"}, {0, "closing"}, {0.25f, "half"}},
                 .curves = {{"open", {{0, 1}, {0.5f, 0}}}}});
    c->AddState({.name = "Semi_Open_To_Full_Open",
                 .length = 0.4f,
                 .events = {{0.4f, "opened"}},
                 .next = "Full_Open"});
    c->AddState({.name = "Spin", .length = 1, .loop = true, .events = {{0, "top"}, {0.5f, "bottom"}}});
    // Close leads on only from Full_Open, which lets a test leave the trigger pending in another
    // state. The Spin rule below names no source state.
    c->AddTransition("Full_Open", "Close", "Full_Close");
    c->AddTransition("", "Spin", "Spin");
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler gets a view of the name, so a string is built from it for keeping.
        animator.SetEventHandler([this](std::string_view e) { events.emplace_back(e); });
    }
    void Run(const std::vector<float>& steps) {
        for (float dt : steps)
            animator.Update(dt);
    }

    Animator animator{BlockerController()};
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, StartsInTheFirstState) {
    EXPECT_EQ(animator.CurrentStateName(), "Full_Open");
    EXPECT_TRUE(animator.IsInState("Full_Open"));
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionOnTheNextUpdateAndIsUsedUp) {
    animator.SetTrigger("Close");
    EXPECT_TRUE(animator.IsInState("Full_Open"));
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Full_Close"));
    EXPECT_FALSE(animator.IsTriggerSet("Close"));
    // The step that takes the transition also advances the new state, so its clock already reads
    // 0.1 and not 0.
    EXPECT_NEAR(animator.StateTime(), 0.1f, 1e-6f);
}

TEST_F(AnimatorTest, TriggerWithNoTransitionFromHereWaitsUntilOneApplies) {
    animator.Play("Full_Close");
    animator.SetTrigger("Close");
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Full_Close"));
    EXPECT_TRUE(animator.IsTriggerSet("Close"));
    animator.Play("Full_Open");
    // Full_Open has the matching transition, so the trigger left pending above is taken now,
    // without being set again.
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Full_Close"));
    animator.ResetTrigger("Close");
    EXPECT_FALSE(animator.IsTriggerSet("Close"));
}

struct TimelineCase {
    const char* name;
    const char* state;
    std::vector<float> steps;
    std::vector<std::string> expected;
};

class AnimatorTimeline : public AnimatorTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(AnimatorTimeline, FiresEachEventOnceAsTheClockPassesIt) {
    animator.Play(GetParam().state);
    Run(GetParam().steps);
    EXPECT_EQ(events, GetParam().expected);
}

// Steps that land on an event must neither lose nor repeat it. An event exactly at the end of a
// step waits for the next one: ten steps of 0.25 reach 2.5 s in Spin, where the third bottom lies,
// and it isn't expected. A single step of 2.25 s passes 0, 0.5, 1, 1.5 and 2, so it must raise the
// same five names as the small steps.
INSTANTIATE_TEST_SUITE_P(
    Steps, AnimatorTimeline,
    ::testing::Values(
        TimelineCase{"SmallSteps", "Full_Close", std::vector<float>(8, 0.1f), {"closing", "half", "closed"}},
        TimelineCase{"OneLongStep", "Full_Close", {2.0f}, {"closing", "half", "closed"}},
        TimelineCase{
            "StepsLandingOnEvents", "Full_Close", {0.25f, 0.25f, 0.25f}, {"closing", "half", "closed"}},
        TimelineCase{"NotYetHalfWay", "Full_Close", {0.2f}, {"closing"}},
        TimelineCase{"LoopingTwiceAndAHalf",
                     "Spin",
                     std::vector<float>(10, 0.25f),
                     {"top", "bottom", "top", "bottom", "top"}},
        TimelineCase{"LoopingInOneLongStep", "Spin", {2.25f}, {"top", "bottom", "top", "bottom", "top"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, EndedStateHandsOverToTheNextCarryingTheRest) {
    animator.Play("Semi_Open_To_Full_Open");
    animator.Update(0.3f);
    EXPECT_TRUE(animator.IsInState("Semi_Open_To_Full_Open"));
    // The clock would reach 0.6 in a state 0.4 long, so opened fires and Full_Open takes over.
    // That state has length 0 and no successor, so it counts as finished straight away.
    animator.Update(0.3f);
    EXPECT_TRUE(animator.IsInState("Full_Open"));
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_TRUE(animator.IsFinished());
}

TEST_F(AnimatorTest, StateWithoutNextStaysAtItsEnd) {
    animator.Play("Full_Close");
    // Adds up to 1.2 s in a state of 0.5 s; the normalized time must stop at 1 rather than read
    // 2.4.
    Run({0.4f, 0.4f, 0.4f});
    EXPECT_TRUE(animator.IsInState("Full_Close"));
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1);
    EXPECT_FLOAT_EQ(animator.GetFloat("open"), 0);
}

TEST_F(AnimatorTest, SpeedScalesTheClockAndCurvesFollowIt) {
    animator.Play("Full_Close");
    animator.SetSpeed(2);
    // At double speed 0.0625 s counts as 0.125 s, a quarter of the 0.5 s state, and the curve
    // falls from 1 to 0.75. These steps are exact in binary.
    animator.Update(0.0625f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(animator.GetFloat("open"), 0.75f);
    EXPECT_FLOAT_EQ(animator.GetFloat("no_such_curve"), 0);
    animator.SetSpeed(0);
    animator.Update(1);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, PlayingFromTheMiddleSkipsEarlierEvents) {
    // The start is a share of the length, not seconds: 0.6 of 0.5 s is 0.3 s, after half at 0.25
    // and before closed at 0.5.
    animator.Play("Full_Close", 0.6f);
    animator.Update(1);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    LogCapture log;
    EXPECT_FALSE(animator.Play("Half_Closed"));
    EXPECT_TRUE(animator.IsInState("Full_Open"));
    EXPECT_TRUE(log.Contains("Half_Closed", LogLevel::Warning));
}

TEST_F(AnimatorTest, ListenerThatSwitchesStateEndsTheOldStatesEvents) {
    animator.SetEventHandler([this](std::string_view e) {
        events.emplace_back(e);
        // Switches state from inside Update, while the events of Full_Close are still being
        // raised.
        if (e == "half") animator.Play("Spin");
    });
    animator.Play("Full_Close");
    animator.Update(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"closing", "half"}));
    EXPECT_TRUE(animator.IsInState("Spin"));
    // The event at time 0 of Spin comes with the next Update, not within the one that switched to
    // it.
    animator.Update(0.1f);
    EXPECT_EQ(events.back(), "top");
}

} // namespace
} // namespace pr
