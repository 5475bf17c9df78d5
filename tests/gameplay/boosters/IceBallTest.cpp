/*
 * Sends an ice ball across a canvas to the timer's rectangle and checks its flight, its swelling
 * and shrinking, and the callback at the end. Play starts a run, RunSeconds moves it on, and
 * durations collects what the callback passes, so its size tells how many runs were completed.
 */
#include "gameplay/boosters/IceBall.h"
#include "platform/scene/GameObject.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace boosters_test {
namespace {

constexpr float kMoveTime = 0.5f;

/// An ice ball on a screen canvas, and the timer's rectangle it flies to.
class IceBallTest : public pr::test::UIFixture {
protected:
    void SetUp() override {
        pr::Canvas& canvas = MakeCanvas("Canvas");
        pr::Transform& root = canvas.GetTransform();
        ball = &MakeRect("IceBall", root, {0, 0, 40, 40});
        target = &MakeRect("Timer", root, {300, 250, 60, 30});
        // A run takes 0.5 s of flight, 0.3 s up to scale 1.2 and 0.3 s down to 0, then passes 5 to
        // the callback: the top comes at 0.8 s and the end at 1.1 s.
        ice = &ball->GetGameObject().AddComponent<IceBall>(
            IceBall::Parts{pr::Ref<pr::RectTransform>(*ball), 5, kMoveTime, 1.2f, 0.3f, 0.3f});
        ball->GetGameObject().SetActive(false);
    }
    void Play() {
        ice->Play({50, 60}, *target, [this](float duration) { durations.push_back(duration); });
    }

    pr::RectTransform* ball = nullptr;
    pr::RectTransform* target = nullptr;
    IceBall* ice = nullptr;
    std::vector<float> durations;
};

TEST_F(IceBallTest, FliesToTheTargetSwellsShrinksAndHandsOverTheFreeze) {
    Play();
    EXPECT_TRUE(ball->GetGameObject().ActiveSelf());
    EXPECT_EQ(ball->AnchoredPosition(), pr::Vector2(50, 60));
    EXPECT_EQ(ball->AnchorMin(), pr::Vector2(0, 0));
    EXPECT_EQ(ball->LocalScale(), pr::Vector3::One());
    RunSeconds(kMoveTime + 0.02);
    EXPECT_LT(pr::Vector3::Distance(ball->Position(), target->Position()), 0.01f);
    // Just before the top of its swell.
    RunSeconds(0.26);
    EXPECT_NEAR(ball->LocalScale().x, 1.2f, 0.05f);
    EXPECT_TRUE(durations.empty());
    RunSeconds(0.4);
    EXPECT_EQ(durations, std::vector<float>{5});
    EXPECT_FALSE(ball->GetGameObject().ActiveSelf());
    EXPECT_NEAR(ball->LocalScale().x, 0, 1e-4f);
}

TEST_F(IceBallTest, InCubicFlightStartsSlowly) {
    pr::Vector3 start = ball->Position();
    Play();
    // Play has just moved the ball to (50, 60), so the distance covered has to be measured from
    // here.
    start = ball->Position();
    RunSeconds(kMoveTime / 2);
    float covered =
        pr::Vector3::Distance(start, ball->Position()) / pr::Vector3::Distance(start, target->Position());
    // An in-cubic ease has come an eighth of the way at half time.
    EXPECT_NEAR(covered, 0.125f, 0.06f);
}

TEST_F(IceBallTest, DisabledMidFlightStopsAndNeverCallsBack) {
    Play();
    RunSeconds(kMoveTime / 2);
    ball->GetGameObject().SetActive(false);
    pr::Vector3 stopped = ball->Position();
    // Switching the object back on must not resume the run; deactivation ended it for good.
    ball->GetGameObject().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(ball->Position(), stopped);
    EXPECT_TRUE(durations.empty());
    EXPECT_FALSE(ice->IsPlaying());
}

TEST_F(IceBallTest, PlayingAgainStartsOverAndCallsBackOnce) {
    Play();
    RunSeconds(kMoveTime);
    // The first run has not reached its callback yet. Starting over has to drop it, or durations
    // would hold two entries.
    Play();
    EXPECT_EQ(ball->AnchoredPosition(), pr::Vector2(50, 60));
    RunSeconds(2);
    EXPECT_EQ(durations, std::vector<float>{5});
}

} // namespace
} // namespace boosters_test
