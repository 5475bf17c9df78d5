/*
 * Checks the numbers, the time windows and the exact JSON of the ad events that adapters send to
 * an analytics provider. Interstitial, rewarded and banner adapters share one game service and one
 * recording provider, so their events land in one list in the order sent. The tests call the
 * adapters directly and move the clock by hand where a window matters. Pre-bid events go through a
 * separate mediation adapter, which needs neither the game service nor the clock.
 */
#include "sdk/analytics/ads/AbstractAnalyticsAdMediations.h"
#include "sdk/analytics/ads/AbstractAnalyticsAdsWithCounters.h"
#include "sdk/analytics/game/AnalyticsGameService.h"
#include "tests/sdk/analytics/AnalyticsTestDoubles.h"

#include <gtest/gtest.h>

namespace {

using namespace quendel;
using sdk_test::RecordingAnalytics;
using sdk_test::TestAdActionParams;

/// One provider's three counter adapters over a game service, with a clock the test moves.
class AdAnalyticsCounters : public ::testing::Test {
protected:
    AdAnalyticsCounters() {
        // The interstitial and rewarded adapters read the test's clock; the banner adapter is not
        // given it. The casts are there because the elements of the braced list need one common
        // type. The lambda captures this, so a change to now counts from the next call.
        for (AbstractAnalyticsAdsWithCounters* adapter :
             {static_cast<AbstractAnalyticsAdsWithCounters*>(&inter),
              static_cast<AbstractAnalyticsAdsWithCounters*>(&rewarded)})
            adapter->SetClock([this] { return now; });
    }

    /// "num" and "retry" of every event sent, as "name num retry" (absent values as -).
    std::vector<std::string> Counters() const {
        std::vector<std::string> lines;
        for (const auto& event : analytics.events) {
            auto text = [&](const char* key) {
                const auto found = event.properties.find(key);
                // The dash keeps an absent key apart from a counter that is 0, which the tests
                // rely on: a show has no retry at all, while a first request has retry 0.
                return found == event.properties.end() ? std::string("-")
                                                       : JsonUtility::Serialize(found->second);
            };
            lines.push_back(event.name + " " + text("num") + " " + text("retry"));
        }
        return lines;
    }

    // Starts at the clock's epoch; tests either set it to an offset from there or add to it.
    std::chrono::steady_clock::time_point now{};
    // The game service and the provider are declared before the adapters built on them, so they
    // are constructed first and destroyed last.
    AnalyticsGameService game;
    RecordingAnalytics analytics;
    AbstractAnalyticsInterAdsWithCounters inter{game, analytics};
    AbstractAnalyticsRewardedAdsWithCounters rewarded{game, analytics};
    AbstractAnalyticsBannerAdsWithCounters banner{game, analytics};
    TestAdActionParams params;
};

// Retry is the number of failures reported so far in the cycle: the first failure carries 0, the
// second 1 and the load after them 2. The number stays 1 up to and including the close; the next
// request carries 2, with retry back at 0.
TEST_F(AdAnalyticsCounters, InterstitialRetriesCountSinceTheLastCloseAndTheNumberMovesOnAtTheClose) {
    inter.SendAdRequested(params);
    inter.SendAdLoadFailed(params);
    inter.SendAdLoadFailed(params);
    inter.SendAdLoaded(params);
    inter.SendAdShow(params);
    inter.SendAdClosed(params);
    inter.SendAdRequested(params);
    EXPECT_EQ(Counters(),
              (std::vector<std::string>{"ad_inter_request 1 0", "ad_inter_response_error 1 0",
                                        "ad_inter_response_error 1 1", "ad_inter_response 1 2",
                                        "ad_inter_show 1 -", "ad_inter_close 1 -", "ad_inter_request 2 0"}));
    // The JSON text is compared as a whole, so the order of the members is part of what is
    // checked.
    EXPECT_EQ(
        analytics.events[3].json,
        R"({"med":"AppLovin","num":1,"retry":2,"ad_network":"sample_network","creative_id":"creative-1"})");
}

// For banners the number moves on with a load and not with a close. After the first load the
// impression still carries 1, the number of that load, while the click already carries 2, the
// number of the load that follows.
TEST_F(AdAnalyticsCounters, BannerNumbersFollowSuccessfulLoadsAndItsRequestCarriesTheMediationOnly) {
    params.adType = AdType::Banner;
    banner.SendAdRequested(params);
    banner.SendAdLoaded(params);
    banner.SendAdImpressionReceived(params);
    banner.SendAdClicked(params);
    banner.SendAdLoaded(params);
    // Needed, try-show and show-failed send nothing for a banner, so nine calls leave six events
    // and the visible event has index 5.
    banner.SendAdNeeded(params);
    banner.SendAdTryShow(params);
    banner.SendAdShowFailed(params);
    banner.SendAdShow(params);
    EXPECT_EQ(Counters(), (std::vector<std::string>{"ad_banner_request - -", "ad_banner_response 1 0",
                                                    "ad_banner_ilrd 1 -", "ad_banner_click 2 -",
                                                    "ad_banner_response 2 0", "ad_banner_visible - -"}));
    EXPECT_EQ(analytics.events[0].json, R"({"med":"AppLovin"})");
    EXPECT_EQ(analytics.events[5].json, R"({"med":"AppLovin","visible":"on","placement":"inter_win"})");
}

// Trace for inter_win: sent at 0 and dropped at 10. At 12 the ad is cached, and the report goes
// out although the last one is only 12 s old. The window now counts from 12: 26 is 14 s later and
// dropped, 27.5 is 15.5 s later and sent. The report for inter_lose at 10 goes out because that
// placement has a window of its own.
TEST_F(AdAnalyticsCounters, NeededIsSentOncePerWindowPerMediationAndPlacement) {
    struct Step {
        double atSeconds;
        const char* placement;
        // Turned into the Success or NotAvailable result of the call; NotAvailable appears in the
        // event as ad_in_cache 0.
        bool cached;
        bool sent;
    };
    // Interstitial window 15 s, counted from the last report sent.
    const std::vector<Step> steps{{0, "inter_win", false, true},   {10, "inter_win", false, false},
                                  {10, "inter_lose", false, true}, {12, "inter_win", true, true},
                                  {26, "inter_win", true, false},  {27.5, "inter_win", true, true}};
    size_t expected = 0;
    for (const Step& step : steps) {
        // Set from the epoch at each step, so rounding does not add up. The cast is needed because
        // a duration in floating-point seconds does not convert implicitly to the clock's integer
        // ticks.
        now = std::chrono::steady_clock::time_point{} +
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(step.atSeconds));
        params.placement = step.placement;
        params.result = step.cached ? AdActionResultType::Success : AdActionResultType::NotAvailable;
        inter.SendAdNeeded(params);
        // A running total checked after each step, so a wrong send or a wrong silence fails at the
        // step that caused it.
        expected += step.sent ? 1 : 0;
        EXPECT_EQ(analytics.events.size(), expected)
            << "at " << step.atSeconds << " s for " << step.placement;
    }
    EXPECT_EQ(analytics.events[0].json,
              R"({"med":"AppLovin","num":1,"ad_in_cache":0,"placement":"inter_win"})");
}

TEST_F(AdAnalyticsCounters, RewardedNeededWaitsSixtySecondsAndALevelReportClearsTheWindow) {
    params.adType = AdType::RewardedVideo;
    params.result = AdActionResultType::NotAvailable;
    rewarded.SendAdNeeded(params);
    now += std::chrono::seconds(60);
    // Exactly 60 s after the first report is still inside the window, so nothing is sent.
    rewarded.SendAdNeeded(params);
    EXPECT_EQ(analytics.events.size(), 1u);
    // The level report clears the window, so the next call is sent although no time has passed.
    // That call opens a new window, and 61 s later the last one is past it: three events in all.
    game.NotifyLevelStart(3, "", {});
    rewarded.SendAdNeeded(params);
    now += std::chrono::seconds(61);
    rewarded.SendAdNeeded(params);
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"ad_reward_needed", "ad_reward_needed", "ad_reward_needed"}));
}

TEST_F(AdAnalyticsCounters, NeededKeysAreTheTextsThemselvesSoNoTwoPlacementsShareAWindow) {
    // Two pairs whose joined texts are equal must not be taken for one another.
    params.mediation = "ab";
    params.placement = "c";
    inter.SendAdNeeded(params);
    params.mediation = "a";
    params.placement = "bc";
    inter.SendAdNeeded(params);
    // An absent mediation and placement are accepted and get a window of their own.
    params.mediation = std::nullopt;
    params.placement = std::nullopt;
    inter.SendAdNeeded(params);
    EXPECT_EQ(analytics.events.size(), 3u);
}

TEST_F(AdAnalyticsCounters, ImpressionCarriesTheImpressionPairsAfterTheMediation) {
    params.adType = AdType::RewardedVideo;
    // The impression's own med replaces the mediation's value but keeps its place at the front;
    // num and creative_id come after the impression's pairs.
    params.impression = JsonMap{{"revenue", 0.0125}, {"med", "replaced"}, {"country", "DE"}};
    rewarded.SendAdImpressionReceived(params);
    rewarded.SendAdFullyWatched(params);
    // A fully watched interstitial sends nothing here, so two events remain, both from the
    // rewarded adapter.
    inter.SendAdFullyWatched(params);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].json,
              R"({"med":"replaced","revenue":0.0125,"country":"DE","num":1,"creative_id":"creative-1"})");
    EXPECT_EQ(analytics.events[1].name, "ad_reward_full");
}

TEST(AdMediationAnalytics, PreBidEventsNameTheKindAndWriteTheTimeWithThreeDecimals) {
    RecordingAnalytics analytics;
    AbstractAnalyticsAdMediations mediations(analytics);
    CustomAdapterRequestAdData data;
    data.mediation = "AppLovin";
    data.adapter = "APS";
    // A quarter is exact in a float, so the expected text 0.250 does not depend on rounding.
    data.time = 0.25f;
    data.errorCode = 7;
    data.errorMessage = "no bid";
    // Here a med in the extra data does not replace the event's own, unlike in the impression
    // event; slot is new and goes to the end.
    data.data = JsonMap{{"slot", "banner-1"}, {"med", "kept"}};
    const std::vector<std::pair<AdType, std::string>> kinds{{AdType::RewardedVideo, "reward"},
                                                            {AdType::Interstitial, "inter"},
                                                            {AdType::Banner, "banner"},
                                                            {AdType::None, "unknown"}};
    // The type None is last in the list and stays in data after the loop, so the failure and
    // timeout events below are named unknown.
    for (const auto& [type, kind] : kinds) {
        data.adType = type;
        mediations.SendCustomAdapterAdRequestStart(data);
        EXPECT_EQ(analytics.events.back().name, "custom_ad_" + kind + "_request");
    }
    mediations.SendCustomAdapterAdRequestFail(data);
    mediations.SendCustomAdapterAdRequestTimeout(data);
    mediations.SendMediationInit("AppLovin", "12.1");
    // Events 0 to 3 are the requests, 4 the failure, 5 the timeout and 6 the init. A request
    // leaves out the error and the time although data holds them.
    EXPECT_EQ(analytics.events[0].json, R"({"med":"AppLovin","adapter":"APS","slot":"banner-1"})");
    EXPECT_EQ(analytics.events[4].name, "custom_ad_unknown_response_error");
    EXPECT_EQ(
        analytics.events[4].json,
        R"({"med":"AppLovin","adapter":"APS","errcode":7,"errtext":"no bid","time":"0.250","slot":"banner-1"})");
    EXPECT_EQ(analytics.events[5].name, "custom_ad_unknown_response_timeout");
    EXPECT_EQ(analytics.events[6].json, R"({"med":"AppLovin","ver":"12.1"})");
}

} // namespace
