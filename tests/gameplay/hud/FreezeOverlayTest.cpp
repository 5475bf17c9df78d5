/*
 * Takes the freeze booster from the request to its end: the overlay asks, the button activates, a
 * ball flies, a bar shows the time left and a stop animation finishes the booster. The interface
 * animations advance with the frames, while the booster's countdown is ticked by hand. That lets a
 * test hold the countdown at a known value while animations play.
 */
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/boosters/TimeFreezeBooster.h"
#include "gameplay/hud/timer/TimerProgressBar.h"
#include "gameplay/hud/timer/UILevelTimerController.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"
#include "tests/gameplay/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace hud_tests {
namespace {

using Strings = std::vector<std::string>;

class FreezeOverlay : public HudFixture {
protected:
    float GlowAlpha() const { return Find("Header/Timer/RedGlow").GetComponent<pr::UIImage>()->GetColor().a; }
    float GlowSpeed() const {
        return Find("Header/Timer/RedGlow").GetComponent<pr::AnimatorComponent>()->GetAnimator().Speed();
    }
    TimerProgressBar& Progress() const {
        return *Find("FreezeOverlay/ProgressBar").GetComponent<TimerProgressBar>();
    }
};

TEST_F(FreezeOverlay, BallStartsTheFreezeTheBarRunsOutAndTheStopAnimationEndsTheBooster) {
    // 8 s lies under the ten-second limit, so there is a glow for the freeze to hold.
    ShowScreen(BareContext(8));
    RunSeconds(0.3);
    ASSERT_GT(GlowAlpha(), 0) << "under 10 s the countdown glows";
    MessageExt::DispatchMessage(MessageUseBoosterRequest{{}, "freeze_time"});
    EXPECT_TRUE(IsShown("FreezeOverlay/Fade"));
    EXPECT_FALSE(IsShown("FreezeOverlay/Effect"));
    TapOn("FreezeOverlay/Fade/ActivateButton");
    // Nothing was taken from the log before this, so the exact list also shows that opening the
    // screen logs no message.
    EXPECT_EQ(messages.Take(), (Strings{"Shown", "Pause:false", "Activate:freeze_time"}));

    auto booster = std::make_shared<TimeFreezeBooster>();
    booster->SetID("freeze_time");
    int activationsComplete = 0, completions = 0;
    booster->OnBoosterActivationComplete().Add([&](IGameBooster&) { ++activationsComplete; });
    // The two events are counted apart: the first comes when the ball lands and the countdown
    // starts, the second only after the stop animation.
    booster->OnBoosterComplete().Add([&](IGameBooster&) { ++completions; });
    MessageExt::DispatchMessage(MessageLevelBoosterActivationStarted{{}, booster.get()});
    EXPECT_FALSE(IsShown("FreezeOverlay/Fade"));
    EXPECT_TRUE(IsShown("FreezeOverlay/Effect"));
    EXPECT_FLOAT_EQ(GlowSpeed(), 0);
    // Read after the animator's speed went to 0, as the value the glow must keep until the freeze
    // ends.
    const float heldGlow = GlowAlpha();

    RunSeconds(0.5);
    EXPECT_EQ(activationsComplete, 0) << "the ball is still flying";
    EXPECT_FALSE(IsShown("FreezeOverlay/ProgressBar"));
    RunSeconds(0.6);
    EXPECT_EQ(activationsComplete, 1);
    EXPECT_FLOAT_EQ(booster->Timer()->CurrentValue(), 15);
    EXPECT_TRUE(IsShown("FreezeOverlay/ProgressBar"));
    EXPECT_FLOAT_EQ(Progress().Value(), 1);

    // 15 - 7.5 leaves 7.5 s, half of the full length, so the bar reads 0.5.
    booster->Tick(7.5f);
    EXPECT_NEAR(Progress().Value(), 0.5f, 1e-4);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(GlowAlpha(), heldGlow) << "the glow stands still during the freeze";
    // 7.5 + 7.6 = 15.1 s runs just past the end, and the bar must stop at exactly 0.
    booster->Tick(7.6f);
    EXPECT_FLOAT_EQ(Progress().Value(), 0);
    EXPECT_TRUE(IsShown("FreezeOverlay")) << "the stop animation plays first";
    EXPECT_EQ(completions, 0);
    RunSeconds(0.8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsShown("FreezeOverlay"));
    EXPECT_FLOAT_EQ(GlowSpeed(), 1);
    booster->Tick(1);
    EXPECT_FLOAT_EQ(Progress().Value(), 0) << "the bar let go of the finished countdown";
}

TEST_F(FreezeOverlay, BarOfACountdownWithoutLengthReadsEmpty) {
    ShowScreen(BareContext());
    auto countdown = std::make_shared<SimpleTimer>();
    // A length of 0 would make the fill a division by zero (5 / 0 here), so the bar has to read 0
    // even while the countdown runs.
    Progress().Prepare(0, countdown);
    countdown->StartTimer(5);
    EXPECT_FLOAT_EQ(Progress().Value(), 0);
}

} // namespace
} // namespace hud_tests
