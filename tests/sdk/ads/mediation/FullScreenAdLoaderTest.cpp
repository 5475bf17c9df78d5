/*
 * Checks how a full-screen ad that failed to load is requested again: first the delay formula by
 * itself, then the path from a scripted load failure to the analytics recorder, whose time-stamped
 * reports give the real waits. FailRewardedLoads writes the scenario and is called before
 * StartAds. The other cases cover a wait that spans very long frames and an ad unit that gets no
 * fill.
 */
#include "sdk/ads/mediation/FullScreenAdLoader.h"
#include "tests/sdk/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace {

using quendel::AdType;
using quendel::FullScreenAdLoader;

// The delay is two to the power of the attempt, counted from 1, and stops growing at the sixth:
// attempt 5 waits 32 s, attempt 6 waits 64 s and attempt 20 still 64 s.
TEST(FullScreenAdLoader, ReloadDelayDoublesUpToSixtyFourSeconds) {
    const std::pair<int, double> cases[] = {{1, 2},  {2, 4},  {3, 8},  {4, 16},
                                            {5, 32}, {6, 64}, {7, 64}, {20, 64}};
    for (const auto& [attempt, seconds] : cases)
        EXPECT_EQ(FullScreenAdLoader::ReloadDelaySeconds(attempt), seconds) << attempt;
}

class FullScreenReload : public sdk_test::AdsFixture {
protected:
    // The count is the number of loads that fail before one succeeds; the no-fill test passes -1
    // and sees no load succeed.
    void FailRewardedLoads(int failures) {
        SetScenario({{"ad_mediation", {{"rewarded", {{"loadFailures", failures}}}}}});
    }
    // Filters by type because the recorder is shared by the ad types, and reports of another type
    // would upset the counts and the pairing by index.
    std::vector<sdk_test::RecordingAdsAnalytics::Report> Rewarded(const std::string& call) const {
        std::vector<sdk_test::RecordingAdsAnalytics::Report> found;
        for (const auto& report : const_cast<FullScreenReload*>(this)->Analytics().Of(call))
            if (report.adType == AdType::RewardedVideo) found.push_back(report);
        return found;
    }
};

TEST_F(FullScreenReload, ThreeFailedLoadsReloadAfterTwoFourAndEightSecondsThenTheAdIsReady) {
    FailRewardedLoads(3);
    ASSERT_TRUE(StartAds());
    // The waits add up to 2 + 4 + 8 = 14 s, so 20 s leave room for the loads themselves.
    RunSeconds(20);
    const auto requests = Rewarded("AdRequested");
    const auto failures = Rewarded("AdLoadFailed");
    ASSERT_EQ(failures.size(), 3u);
    ASSERT_EQ(requests.size(), 4u);
    const double expected[] = {2, 4, 8};
    // The first request has no failure before it, so failure i is followed by request i + 1; three
    // failures pair with four requests.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(requests[i + 1].at - failures[i].at, expected[i], 0.05) << i;
    EXPECT_EQ(failures[0].errorCode, 204);
    EXPECT_EQ(failures[0].errorMessage, "No Fill");
    EXPECT_EQ(Rewarded("AdLoaded").size(), 1u);
    EXPECT_TRUE(quendel::QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));
}

TEST_F(FullScreenReload, TheReloadWaitsInRealTimeWhenGameTimeFallsBehind) {
    FailRewardedLoads(1);
    ASSERT_TRUE(StartAds());
    // Stops as soon as the failure is reported, so the reload wait and the long frames start at
    // about the same moment.
    ASSERT_TRUE(RunUntil([this] { return !Rewarded("AdLoadFailed").empty(); }));
    const double gameBefore = pr::Time::GameTime();
    // Three frames of a second each: game time moves by its frame cap only.
    RunHitches(3, 1.0);
    EXPECT_LT(pr::Time::GameTime() - gameBefore, 1.0);
    EXPECT_EQ(Rewarded("AdRequested").size(), 2u);
}

TEST_F(FullScreenReload, NoFillKeepsTheAdUnavailableAndTheShowAnswersNotAvailable) {
    FailRewardedLoads(-1);
    ASSERT_TRUE(StartAds());
    RunSeconds(8);
    // With delays of 2 and 4 s the failures come at about 0, 2 and 6 s, so 8 s hold three; the
    // next load is due only after about 14 s.
    EXPECT_GE(Rewarded("AdLoadFailed").size(), 3u);
    EXPECT_TRUE(Rewarded("AdLoaded").empty());
    EXPECT_FALSE(quendel::QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, "win_get_x_coins"));
    std::vector<quendel::AdActionResultType> answers;
    quendel::QuendelAdvertising::ShowRewardVideo("win_get_x_coins", Recorder(answers));
    // No frame runs between the call and this check, so the answer has to arrive during
    // ShowRewardVideo itself.
    EXPECT_EQ(answers, std::vector<quendel::AdActionResultType>{quendel::AdActionResultType::NotAvailable});
    EXPECT_GE(sdk_test::Occurrences(Log(), "On AppLovin AdRespond: AdType = RewardedVideo; AdNetworkName = ; "
                                           "Result = Error; Error Code: 204; Error: No Fill; "),
              3u);
    EXPECT_TRUE(FacadeEvents().empty() || std::find(FacadeEvents().begin(), FacadeEvents().end(),
                                                    "loaded RewardedVideo") == FacadeEvents().end());
}

} // namespace
