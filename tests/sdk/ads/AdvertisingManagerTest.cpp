/*
 * Drives the advertising manager through the public facade and checks it from four sides: the
 * answers given to callers, the facade's events, the log and the analytics reports. Each test
 * starts the SDK with StartAds, asks for an ad, runs frames or seconds so that the mediation
 * client can report back, and then compares what was recorded. The cases cover the interplay of
 * banner and full-screen ads, refused shows, locks, unknown types and a start without network.
 */
#include "sdk/ads/AdvertisingManager.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "tests/sdk/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using quendel::AdActionResultType;
using quendel::AdType;
using quendel::QuendelAdvertising;
using Answers = std::vector<AdActionResultType>;

class AdvertisingManagerTest : public sdk_test::AdsFixture {
protected:
    /// The facade's events in the order they came, keeping those in `wanted` only.
    std::vector<std::string> FacadeOnly(const std::vector<std::string>& wanted) const {
        // Repeated events are kept, so comparing the result with an exact list checks the count as
        // well as the order.
        std::vector<std::string> kept;
        for (const std::string& event : FacadeEvents())
            if (std::find(wanted.begin(), wanted.end(), event) != wanted.end()) kept.push_back(event);
        return kept;
    }
    bool RunUntilBannerShows(int frames = 300) {
        // Stops as soon as the client shows a banner; the result is false if the frames run out
        // first, which is why callers assert it.
        return RunUntil([this] { return Mediation().IsBannerShowing(); }, frames);
    }
    quendel::IAdvertisingManager& Manager() {
        // Resolved anew on each call and dereferenced at once, so it needs an SDK started with
        // advertising on. Tests use it for calls they make on the manager itself, such as a hide
        // by ad type.
        return *quendel::Quendel::ServiceLocator().Resolve<quendel::IAdvertisingManager>();
    }
};

TEST_F(AdvertisingManagerTest, RewardedVideoRaisesRewardedThenClosedAndBringsTheWishedBannerBack) {
    ASSERT_TRUE(StartAds());
    Answers banner;
    QuendelAdvertising::DisplayBanner("main_screen", Recorder(banner));
    ASSERT_TRUE(RunUntilBannerShows());
    // The extra second gives an unwanted second answer time to arrive before the count is checked.
    RunSeconds(1);
    // The banner's show step ran once: one answer, the opened report's.
    EXPECT_EQ(banner, Answers{AdActionResultType::Success});
    ASSERT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));

    Answers video;
    QuendelAdvertising::ShowRewardVideo("win_get_x_coins", Recorder(video));
    // No frame has run since the request, so the showing state, the hidden banner and the refusal
    // of an interstitial must all take effect within the call itself.
    EXPECT_TRUE(QuendelAdvertising::IsVideoAdsShowing());
    EXPECT_FALSE(Mediation().IsBannerShowing());
    EXPECT_FALSE(QuendelAdvertising::IsAdAvailable(AdType::Interstitial, "inter_win"));
    RunSeconds(2);

    EXPECT_EQ(video, Answers{AdActionResultType::Success});
    EXPECT_EQ(
        FacadeOnly({"tryShow RewardedVideo", "opened RewardedVideo", "rewarded", "closed RewardedVideo"}),
        (std::vector<std::string>{"tryShow RewardedVideo", "opened RewardedVideo", "rewarded",
                                  "closed RewardedVideo"}));
    EXPECT_FALSE(QuendelAdvertising::IsVideoAdsShowing());
    // The banner returns without a new request, because the earlier wish outlives the video.
    EXPECT_TRUE(Mediation().IsBannerShowing());
    // Its return is not a new answer: the callback of the first request still holds one result.
    EXPECT_EQ(banner.size(), 1u);
    // The placement of the last rewarded show can still be read after the ad has closed.
    EXPECT_EQ(QuendelAdvertising::RewardPlacement(), "win_get_x_coins");
    // The next video is loaded once the close has gone all the way up.
    EXPECT_EQ(JournalCount("ad_mediation",
                           "\"call\":\"load\",\"args\":{\"adUnitId\":\"set\",\"format\":\"rewarded\"}"),
              2u);
    EXPECT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));
}

TEST_F(AdvertisingManagerTest, EachModuleEventWritesItsLogLineAndReachesAnalytics) {
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));
    QuendelAdvertising::ShowRewardVideo("win_get_x_coins");
    RunSeconds(2);
    // The close loads the next video, so the load's lines come twice.
    const std::pair<const char*, size_t> lines[] = {
        {"Quendel:I: AdvertisingManager: AppLovin Initialization", 1},
        {"Quendel:I: On AppLovin AdRequested: AdType = RewardedVideo", 2},
        {"Quendel:I: On AppLovin AdRespond: AdType = RewardedVideo; AdNetworkName = Stand-in Network; "
         "Result = Success; ",
         2},
        {"Quendel:I: On AppLovin AdOpened: AdType = RewardedVideo; Result = Success; Placement = "
         "win_get_x_coins; ",
         1},
        {"Quendel:I: On AppLovin ImpressionDataReceive: AdType = RewardedVideo; AdNetworkName = Stand-in "
         "Network; "
         "AdFormatName = REWARDED",
         1},
        {"Quendel:I: On AppLovin Ads Fully Watched: AdType = RewardedVideo; AdNetworkName = Stand-in "
         "Network; "
         "Placement = win_get_x_coins",
         1},
        {"Quendel:I: On AppLovin AdClosed: AdType = RewardedVideo; AdNetworkName = Stand-in Network; "
         "Result = Success; Placement = win_get_x_coins; ",
         1},
    };
    for (const auto& [line, count] : lines)
        EXPECT_EQ(sdk_test::Occurrences(Log(), line), count) << line;
    // Mediation reports carry no ad type, so the recorder's default puts "None" after the name.
    EXPECT_EQ(
        Analytics().Road({"MediationInit:AppLovin", "MediationInitSuccess:AppLovin"}),
        (std::vector<std::string>{"MediationInit:AppLovin:None", "MediationInitSuccess:AppLovin:None"}));
    const std::vector<std::string> road =
        Analytics().Road({"AdTryShow", "AdShow", "AdImpressionReceived", "AdFullyWatched", "AdClosed"});
    const std::vector<std::string> rewarded{"AdTryShow:RewardedVideo", "AdShow:RewardedVideo",
                                            "AdImpressionReceived:RewardedVideo",
                                            "AdFullyWatched:RewardedVideo", "AdClosed:RewardedVideo"};
    // The five reports must stand next to each other within the filtered road, in this order, but
    // other entries may come before or after them.
    EXPECT_TRUE(std::search(road.begin(), road.end(), rewarded.begin(), rewarded.end()) != road.end());
    const auto impressions = Analytics().Of("AdImpressionReceived");
    // Reading the last element of an empty list is undefined, so the test stops here if no
    // impression came.
    ASSERT_FALSE(impressions.empty());
    EXPECT_GT(impressions.back().revenue, 0.0);
    // Every availability question is an ad-needed report.
    EXPECT_FALSE(Analytics().Of("AdNeeded").empty());
}

TEST_F(AdvertisingManagerTest, ASecondFullScreenShowIsRefusedAndAHideLeavesTheAdShowing) {
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitUntilAvailable(AdType::Interstitial));
    Answers first, second, hide;
    QuendelAdvertising::ShowInterstitialVideo("inter_win", Recorder(first));
    // Asked while the first ad is up and before another frame: the refusal comes at once and does
    // not touch the first caller's answer.
    QuendelAdvertising::ShowInterstitialVideo("inter_win", Recorder(second));
    EXPECT_EQ(second, Answers{AdActionResultType::NotAvailable});
    // The interstitial module has no hide of its own, so the request is answered with an error and
    // logged, and the state stays as it was.
    Manager().TryHideAdByModule(AdType::Interstitial, Recorder(hide));
    EXPECT_EQ(hide, Answers{AdActionResultType::Error});
    EXPECT_EQ(sdk_test::Occurrences(Log(), "HideInterstitial method for IInterstitial not implemented"), 1u);
    // The ad is still on screen, so no other full-screen ad may start over it.
    EXPECT_TRUE(QuendelAdvertising::IsVideoAdsShowing());
    EXPECT_FALSE(QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));
    RunSeconds(2);
    // Neither the refused show nor the failed hide used up this callback: it gets its single
    // answer once the ad has run.
    EXPECT_EQ(first, Answers{AdActionResultType::Success});
    // An interstitial that closes normally is reported as fully watched too, just before its
    // close.
    EXPECT_EQ(Analytics().Road({"AdFullyWatched", "AdClosed"}),
              (std::vector<std::string>{"AdFullyWatched:Interstitial", "AdClosed:Interstitial"}));
    EXPECT_FALSE(QuendelAdvertising::IsVideoAdsShowing());
}

TEST_F(AdvertisingManagerTest, BannerLocksCountReasonsAndOnlyAHideClearsTheWish) {
    ASSERT_TRUE(StartAds());
    QuendelAdvertising::DisplayBanner("main_screen");
    ASSERT_TRUE(RunUntilBannerShows());
    QuendelAdvertising::LockAd(AdType::Banner, "popup");
    // Locks add up even under one reason. Two locks make 2; the first unlock leaves 1, so the
    // banner stays hidden and unavailable; the second leaves 0 and the banner returns without a
    // new display request.
    QuendelAdvertising::LockAd(AdType::Banner, "popup");
    EXPECT_FALSE(Mediation().IsBannerShowing());
    QuendelAdvertising::UnlockAd(AdType::Banner, "popup");
    EXPECT_FALSE(Mediation().IsBannerShowing());
    EXPECT_FALSE(QuendelAdvertising::IsAdAvailable(AdType::Banner, "p"));
    QuendelAdvertising::UnlockAd(AdType::Banner, "popup");
    EXPECT_TRUE(Mediation().IsBannerShowing());

    Answers hide;
    QuendelAdvertising::HideBanner(Recorder(hide));
    // Hiding an already hidden banner also answers Success, so callers need not check the state
    // first.
    QuendelAdvertising::HideBanner(Recorder(hide));
    EXPECT_EQ(hide, (Answers{AdActionResultType::Success, AdActionResultType::Success}));
    // The client refreshes the banner; without the wish a load shows nothing.
    RunSeconds(31);
    EXPECT_FALSE(Mediation().IsBannerShowing());
}

TEST_F(AdvertisingManagerTest, UnknownTypesAndPlacementsBeforeAnyShow) {
    ASSERT_TRUE(StartAds());
    // With advertising running but no rewarded show yet, the placement is the word "Unknown", not
    // an empty optional.
    EXPECT_EQ(QuendelAdvertising::RewardPlacement(), "Unknown");
    EXPECT_EQ(Manager().GetPlacementForAdType(AdType::None), "");
    Answers answers;
    // No module serves this type, yet the caller still gets an answer and is not left waiting.
    Manager().TryShowAdByModule(AdType::None, "p", Recorder(answers));
    EXPECT_EQ(answers, Answers{AdActionResultType::NotAvailable});
    // Two is a lower bound, covering the placement query and the show; further lines of this kind
    // do not fail the test.
    EXPECT_GE(sdk_test::Occurrences(Log(), "Quendel:E: None is not implemented!"), 2u);
}

class AdvertisingManagerOffline : public AdvertisingManagerTest {
protected:
    AdvertisingManagerOffline() {
        // Set in the constructor, so the scenario is in place before the test body starts the SDK.
        // The network is off at first and comes on after three seconds.
        SetScenario({{"reachability", {{"online", false}, {"onlineAfterSeconds", 3}}}});
    }
};

TEST_F(AdvertisingManagerOffline, ABannerWishedOfflineAnswersNoInternetAndComesUpOnceOnline) {
    ASSERT_TRUE(StartAds());
    Answers banner, video;
    QuendelAdvertising::DisplayBanner("main_screen", Recorder(banner));
    QuendelAdvertising::ShowRewardVideo("p", Recorder(video));
    // Both requests are answered within the call, with no frame run in between, so a caller
    // offline is not kept waiting for the network.
    EXPECT_EQ(banner, Answers{AdActionResultType::NoInternet});
    EXPECT_EQ(video, Answers{AdActionResultType::NoInternet});
    // Two seconds is less than the three configured, so the banner must still be hidden here.
    RunSeconds(2);
    EXPECT_FALSE(Mediation().IsBannerShowing());
    // These frames have to cover the rest of the offline time as well as the banner's load.
    ASSERT_TRUE(RunUntilBannerShows(400));
    // The banner that comes up later sends no second answer, so NoInternet stays the last word to
    // this caller even though the wish was kept.
    EXPECT_EQ(banner.size(), 1u);
    EXPECT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));
}

} // namespace
