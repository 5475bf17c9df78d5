/*
 * Tests the wrapper around the advertising SDK and the mock that stands in for it. The wrapper
 * tests raise the SDK's static events or bind a service in its locator, then look at what the
 * wrapper passes on. The mock tests need no SDK event: they ask for an ad and advance engine time
 * until the mock answers. AdTypes records the ad types received in both groups.
 */
#include "foundation/sdk_wrapper/QuendelWrapperEntity.h"
#include "foundation/sdk_wrapper/QuendelWrapperEntityMock.h"
#include "platform/log/LogCapture.h"
#include "sdk/ads/QuendelAdvertising.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkStart.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/PrivacyPolicyService.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quendel::AdType;

/// Writes down the ad types its handler sees.
struct AdTypes {
    std::vector<AdType> seen;
    void OnAd(AdType type) { seen.push_back(type); }
    // Every call builds a new callback from the same object and method. Such callbacks count as
    // equal, which lets a test unsubscribe with a second Handler() call. The callback points at
    // this object, so the object must outlive its use.
    AdTypeCallback Handler() { return AdTypeCallback(this, &AdTypes::OnAd); }
};

class QuendelWrapperEntityTest : public pr::test::EngineFixture {
protected:
    // The tests work on SDK state reached through static functions, which the fixture doesn't own,
    // so the SDK run is ended after each test, once the engine's own teardown is done.
    void TearDown() override {
        EngineFixture::TearDown();
        quendel::SdkStart::EndRun();
    }
};

TEST_F(QuendelWrapperEntityTest, ACallbackAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    QuendelWrapperEntity entity;
    AdTypes closed, failed;
    entity.SubscribeOnAdClosed(closed.Handler());
    entity.SubscribeOnAdClosed(closed.Handler());
    entity.SubscribeOnAdShowFailed(failed.Handler());
    quendel::QuendelAdvertising::OnAdClosed().Invoke(AdType::RewardedVideo);
    EXPECT_EQ(closed.seen.size(), 2u);
    entity.UnSubscribeOnAdClosed(closed.Handler());
    // This handler was never added to the failure event. Removing it must change nothing, so the
    // failed list still receives its ad below.
    entity.UnSubscribeOnAdShowFailed(closed.Handler());
    quendel::QuendelAdvertising::OnAdClosed().Invoke(AdType::Interstitial);
    quendel::QuendelAdvertising::OnAdShowFailed().Invoke(AdType::Interstitial);
    // Two calls for the first ad, then one for the second, as a removal takes away a single
    // subscription.
    EXPECT_EQ(closed.seen,
              (std::vector<AdType>{AdType::RewardedVideo, AdType::RewardedVideo, AdType::Interstitial}));
    EXPECT_EQ(failed.seen, std::vector<AdType>{AdType::Interstitial});
}

TEST_F(QuendelWrapperEntityTest, BeforeTheSdkHasAnAdManagerNothingIsAvailableAndShowsAreOnlyLogged) {
    pr::LogCapture log;
    QuendelWrapperEntity entity;
    EXPECT_FALSE(entity.IsInitialized());
    EXPECT_FALSE(entity.IsAdAvailable(AdType::RewardedVideo, "win_get_x_coins"));
    EXPECT_EQ(entity.RewardPlacement(), "");
    EXPECT_FALSE(entity.IsAllGdprAccepted());
    // Must return normally without an ad manager; the logged error is its visible effect.
    entity.ShowRewardVideo("win_get_x_coins");
    EXPECT_TRUE(log.Contains("Quendel:E: Advertising not initialised."));
}

/// A privacy service whose two answers the test sets.
class ScriptedPrivacy final : public quendel::IPrivacyPolicyService {
public:
    bool accepted = false;
    bool tcfNeeded = false;
    std::string PrivacyPolicyLink() const override { return {}; }
    std::string TermsOfUseLink() const override { return {}; }
    bool IsGdprAccepted() const override { return accepted; }
    // Derived from tcfNeeded so that the two consent answers can't contradict each other.
    bool IsTcfGdprAccepted() const override { return !tcfNeeded; }
    bool IsTcfGdprNeeded() const override { return tcfNeeded; }
    pr::Task<void> InitializeGDPR() override { co_return; }
    void AcceptPrivacyPolicy() override {}
    void OpenPrivacyPolicyLink() override {}
    void OpenTermsOfUseLink() override {}
    void AcceptTcfPrivacyPolicy() override {}
};

TEST_F(QuendelWrapperEntityTest, AllGdprIsAcceptedOnlyWithTheTermsAcceptedAndNoConsentStepLeft) {
    ScriptedPrivacy privacy;
    quendel::Quendel::ServiceLocator().Bind<quendel::IPrivacyPolicyService>().FromInstance(&privacy);
    QuendelWrapperEntity entity;
    struct Case {
        bool accepted, tcfNeeded, all;
    };
    // The same entity is asked in all three cases, so it must query the service on each call and
    // not keep an earlier answer. Accepted terms with a consent step still needed give false.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        privacy.accepted = c.accepted;
        privacy.tcfNeeded = c.tcfNeeded;
        EXPECT_EQ(entity.IsAllGdprAccepted(), c.all) << c.accepted << c.tcfNeeded;
    }
}

class QuendelWrapperEntityMockTest : public pr::test::EngineFixture {};

TEST_F(QuendelWrapperEntityMockTest, AShownInterstitialClosesAndARewardedVideoRewardsHalfASecondLater) {
    QuendelWrapperEntityMock mock;
    AdTypes closed;
    int rewards = 0;
    mock.SubscribeOnAdClosed(closed.Handler());
    mock.SubscribeOnRewardedVideoAdRewarded(AdRewardedCallback([&rewards] { ++rewards; }));
    EXPECT_TRUE(mock.IsInitialized());
    EXPECT_TRUE(mock.IsAdAvailable(AdType::RewardedVideo, "p"));
    EXPECT_EQ(mock.RewardPlacement(), "");

    mock.ShowInterstitialVideo("inter_win");
    // Stops at 0.4 s, before the half second is over; the next 0.2 s pass it. This shows that the
    // close event is delayed, not raised inside the show call.
    RunSeconds(0.4);
    EXPECT_TRUE(closed.seen.empty());
    RunSeconds(0.2);
    EXPECT_EQ(closed.seen, std::vector<AdType>{AdType::Interstitial});

    mock.ShowRewardVideo("win_get_x_coins");
    RunSeconds(0.6);
    EXPECT_EQ(rewards, 1);
    // Still the one entry from the interstitial: the mock's rewarded video reports a reward but no
    // close.
    EXPECT_EQ(closed.seen.size(), 1u);
}

} // namespace
