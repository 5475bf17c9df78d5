/*
 * Checks how a rewarded video ends when the reward arrives early, late or not at all, and when the
 * ad cannot be displayed. A scenario sets the mediation client's behaviour before the SDK starts;
 * the test then shows one ad, runs three seconds and compares the caller's answer, the facade's
 * events and the times in the analytics.
 */
#include "tests/sdk/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using quendel::AdActionResultType;
using quendel::AdType;
using quendel::QuendelAdvertising;

/// Where the mediation client reports the reward, from its close, and how the close ends.
struct LateRewardCase {
    const char* name;
    // Held as JSON because it goes straight into the scenario and may be a number of seconds or
    // the word "never".
    nlohmann::json offset;
    // Expected both in the caller's callback and in the result of the close report.
    AdActionResultType answer;
    bool rewardedBeforeClosed;
    /// Seconds from the opened report to the close report: the headless ad closes after 1 s.
    double closeAfterOpened;
};

class RewardedLateReward : public sdk_test::AdsFixture,
                           public ::testing::WithParamInterface<LateRewardCase> {};

TEST_P(RewardedLateReward, TheCloseWaitsHalfASecondForTheReward) {
    const LateRewardCase& c = GetParam();
    // Must come before StartAds, so that the client has the offset when the ad is shown.
    SetScenario({{"ad_mediation", {{"rewarded", {{"rewardOffsetSeconds", c.offset}}}}}});
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));
    std::vector<AdActionResultType> answers;
    QuendelAdvertising::ShowRewardVideo("win_get_x_coins", Recorder(answers));
    // Long enough for the slowest case, whose close is due 1.5 s after the opening.
    RunSeconds(3);

    EXPECT_EQ(answers, std::vector<AdActionResultType>{c.answer});
    const auto& events = FacadeEvents();
    const auto closed = std::find(events.begin(), events.end(), "closed RewardedVideo");
    ASSERT_NE(closed, events.end());
    // Searches only the events before the close, so a reward raised after it counts as missing.
    EXPECT_EQ(std::find(events.begin(), closed, "rewarded") != closed, c.rewardedBeforeClosed);
    const auto shown = Analytics().Of("AdShow");
    const auto closes = Analytics().Of("AdClosed");
    // Exactly one of each is needed before indexing, and a second close report would be an error
    // in itself.
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].result, c.answer);
    EXPECT_NEAR(closes[0].at - shown[0].at, c.closeAfterOpened, 0.05);
}

// The ad closes at 1.0 s and the reward may follow within 0.5 s. An offset of 0.2 ends the wait at
// 1.2 s with Success. An offset of 1.0 would arrive at 2.0 s, so the wait runs out at 1.5 s with
// Skip, just as when no reward comes.
INSTANTIATE_TEST_SUITE_P(
    Offsets, RewardedLateReward,
    ::testing::Values(LateRewardCase{"BeforeTheClose", -0.1, AdActionResultType::Success, true, 1.0},
                      LateRewardCase{"TwoTenthsAfter", 0.2, AdActionResultType::Success, true, 1.2},
                      LateRewardCase{"OneSecondAfter", 1.0, AdActionResultType::Skip, false, 1.5},
                      LateRewardCase{"Never", "never", AdActionResultType::Skip, false, 1.5}),
    [](const ::testing::TestParamInfo<LateRewardCase>& info) { return std::string(info.param.name); });

class RewardedDisplayFailure : public sdk_test::AdsFixture {
protected:
    // Loading still works in this scenario; it is the display that fails, so the test can wait for
    // an ad first.
    RewardedDisplayFailure() { SetScenario({{"ad_mediation", {{"rewarded", {{"display", "failure"}}}}}}); }
};

TEST_F(RewardedDisplayFailure, AnswersErrorOnceRaisesShowFailedAndLoadsAgain) {
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));
    std::vector<AdActionResultType> answers;
    QuendelAdvertising::ShowRewardVideo("win_get_x_coins", Recorder(answers));
    RunSeconds(3);
    EXPECT_EQ(answers, std::vector<AdActionResultType>{AdActionResultType::Error});
    EXPECT_EQ(std::count(FacadeEvents().begin(), FacadeEvents().end(), "showFailed RewardedVideo"), 1);
    // An ad that never opened must not be reported as closed; the failure event takes its place.
    EXPECT_EQ(std::count(FacadeEvents().begin(), FacadeEvents().end(), "closed RewardedVideo"), 0);
    EXPECT_FALSE(QuendelAdvertising::IsVideoAdsShowing());
    EXPECT_EQ(Analytics().Of("AdShowFailed").size(), 1u);
    EXPECT_EQ(sdk_test::Occurrences(Log(), "Result = Error; Placement = win_get_x_coins; Error Code: -24; "
                                           "Error: The ad failed to display; "),
              1u);
    // A failed display must not leave the module stuck: another ad becomes available without a
    // restart.
    EXPECT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));
}

} // namespace
