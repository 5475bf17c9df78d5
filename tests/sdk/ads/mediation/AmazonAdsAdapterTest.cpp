/*
 * Checks the bids that are requested from the Amazon adapter before the first ad load, and how
 * their results reach the ad units. Scenarios set the outcome and delay for each kind of bid; the
 * tests then run past the delays and read the pre-bid reports, the load requests and the journal
 * of calls to the mediation client. Together they show that a load waits for its bids, that an
 * interstitial falls back from a video bid to a static one, and that a silent bid ends at a
 * time-out.
 */
#include "tests/sdk/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace {

using quendel::AdType;
using quendel::QuendelAdvertising;
using Report = sdk_test::RecordingAdsAnalytics::Report;

class AmazonAdapter : public sdk_test::AdsFixture {
protected:
    // Gathers starts and outcomes alike, in order, for one ad type. Searching backwards from
    // position 0 can match only at the beginning, which makes this a test for the prefix.
    std::vector<Report> Prebids(AdType type) {
        std::vector<Report> found;
        for (const Report& report : Analytics().reports)
            if (report.call.rfind("Prebid", 0) == 0 && report.adType == type) found.push_back(report);
        return found;
    }
    std::vector<Report> Requested(AdType type) {
        std::vector<Report> found;
        for (const Report& report : Analytics().Of("AdRequested"))
            if (report.adType == type) found.push_back(report);
        return found;
    }
};

class AmazonInterstitialFallback : public AmazonAdapter {
protected:
    // The video bid fails after 3 s and the static one succeeds after 2 s; run one after the
    // other, they take 5 s.
    AmazonInterstitialFallback() {
        SetScenario(
            {{"prebid",
              {{"video", {{"outcome", "failure"}, {"delaySeconds", 3}, {"code", 7}, {"message", "no bid"}}},
               {"interstitial", {{"outcome", "success"}, {"delaySeconds", 2}}}}}});
    }
};

TEST_F(AmazonInterstitialFallback, AFailedVideoBidLeadsToTheStaticBidAndTheLoadWaitsForBoth) {
    ASSERT_TRUE(StartAds());
    const double start = pr::Time::RealtimeSinceStartup();
    // Seven seconds cover the 5 s of bidding and leave some time for the load to be requested.
    RunSeconds(7);
    const std::vector<Report> road = Prebids(AdType::Interstitial);
    // Two bids with a start and an outcome each: video start, video failure, static start, static
    // success.
    ASSERT_EQ(road.size(), 4u);
    EXPECT_EQ(road[0].call, "PrebidStart");
    // A start report has no duration yet and carries -1 in its place.
    EXPECT_EQ(road[0].requestTime, -1.0f);
    EXPECT_EQ(road[0].requestKind, "Video");
    EXPECT_EQ(road[1].call, "PrebidFail");
    EXPECT_NEAR(road[1].requestTime, 3.0, 0.05);
    EXPECT_EQ(road[1].errorCode, 7);
    EXPECT_EQ(road[1].errorMessage, "no bid");
    EXPECT_EQ(road[2].call, "PrebidStart");
    EXPECT_EQ(road[2].requestKind, "Static");
    EXPECT_EQ(road[3].call, "PrebidSuccess");
    // Measured from the start of the static bid, not from the start of the whole chain, so it is 2
    // s and not 5.
    EXPECT_NEAR(road[3].requestTime, 2.0, 0.05);
    const auto requested = Requested(AdType::Interstitial);
    ASSERT_EQ(requested.size(), 1u);
    // The load may not be requested before 3 + 2 = 5 s; the small allowance absorbs the length of
    // a frame.
    EXPECT_GE(requested[0].at - start, 5.0 - 0.05);
    // The interstitial unit: the video's error first, then cleared, then the static bid.
    const std::string unit = "\"format\":\"interstitial\",\"name\":";
    EXPECT_EQ(JournalCount("ad_mediation", unit + "\"amazon_ad_error\",\"value\":\"prebid-error-video-"), 1u);
    // The null removes the video's error from the unit, so it does not stay beside the static
    // bid's response.
    EXPECT_EQ(JournalCount("ad_mediation", unit + "\"amazon_ad_error\",\"value\":null"), 1u);
    EXPECT_EQ(
        JournalCount("ad_mediation", unit + "\"amazon_ad_response\",\"value\":\"prebid-bid-interstitial-"),
        1u);
    EXPECT_EQ(sdk_test::Occurrences(Log(),
                                    "Quendel:W: AmazonAdsAdapter: InterstitialVideo: Failed to request ad: "
                                    "Code: 7 Message: no bid"),
              1u);

    // The second load of the run asks no pre-bid adapter.
    ASSERT_TRUE(WaitUntilAvailable(AdType::Interstitial));
    QuendelAdvertising::ShowInterstitialVideo("inter_win");
    RunSeconds(3);
    // Showing the ad leads to a second load request, while the pre-bid reports stay at four.
    EXPECT_EQ(Requested(AdType::Interstitial).size(), 2u);
    EXPECT_EQ(Prebids(AdType::Interstitial).size(), 4u);
}

TEST_F(AmazonAdapter, ASucceededVideoBidNeedsNoStaticBid) {
    ASSERT_TRUE(StartAds());
    RunSeconds(2);
    const std::vector<Report> road = Prebids(AdType::Interstitial);
    // A start and a success, with no static bid after them.
    ASSERT_EQ(road.size(), 2u);
    EXPECT_EQ(road[1].call, "PrebidSuccess");
    EXPECT_EQ(road[1].requestKind, "Video");
    // The text names no ad format, so both units that use a video bid are counted: the
    // interstitial and the rewarded one.
    EXPECT_EQ(JournalCount("ad_mediation", "\"name\":\"amazon_ad_response\",\"value\":\"prebid-bid-video-"),
              2u);
    EXPECT_EQ(sdk_test::Occurrences(Log(), "Quendel:I: AmazonAdsAdapter: Initializing started."), 1u);
    EXPECT_EQ(
        sdk_test::Occurrences(
            Log(),
            "AmazonAdsAdapter: Amazon is initialized: True, test mode: False, is get location enabled False"),
        1u);
}

class AmazonSilentBids : public AmazonAdapter {
protected:
    // The banner bid never answers, and the video bid answers after 20 s, later than the adapter
    // waits.
    AmazonSilentBids() {
        SetScenario(
            {{"prebid", {{"banner", "never"}, {"video", {{"outcome", "success"}, {"delaySeconds", 20}}}}}});
    }
};

TEST_F(AmazonSilentBids, EachRequestEndsAtItsTimeOutAndALateAnswerIsIgnored) {
    ASSERT_TRUE(StartAds());
    QuendelAdvertising::DisplayBanner("main_screen");
    // Passes both limits, 10 s for the banner and 15 s for the video, but stops before the video's
    // answer at 20 s.
    RunSeconds(16);
    const auto banner = Prebids(AdType::Banner);
    // A start and a time-out: silence still produces a closing report, so the load is not held up
    // for good.
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(banner[1].call, "PrebidTimeout");
    EXPECT_NEAR(banner[1].requestTime, 10.0, 0.05);
    const auto rewarded = Prebids(AdType::RewardedVideo);
    ASSERT_EQ(rewarded.size(), 2u);
    EXPECT_EQ(rewarded[1].call, "PrebidTimeout");
    EXPECT_NEAR(rewarded[1].requestTime, 15.0, 0.05);
    // The loads went ahead without the bids.
    EXPECT_EQ(Requested(AdType::RewardedVideo).size(), 1u);
    EXPECT_EQ(JournalCount("ad_mediation", "\"call\":\"createBanner\""), 1u);

    // The video bids answer at 20 s, after their waits ended: nothing reaches the ad units.
    RunSeconds(6);
    EXPECT_EQ(JournalCount("ad_mediation", "\"format\":\"rewarded\",\"name\":\"amazon_ad_response\""), 0u);
    // Still the start and the time-out; a late success must not be added as a third report.
    EXPECT_EQ(Prebids(AdType::RewardedVideo).size(), 2u);
    // The video's start and time-out, then the static bid's start and outcome. A time-out leads to
    // the static bid just as a failure does, and the late video answer adds no fifth report.
    EXPECT_EQ(Prebids(AdType::Interstitial).size(), 4u);
}

} // namespace
