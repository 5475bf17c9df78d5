/*
 * Fills the advertising settings, starts the SDK and turns the facade's callbacks into a list of
 * short strings that tests compare. The constructor edits the settings, StartAds then binds the
 * analytics, starts the SDK and subscribes, and TearDown drops the subscriptions before the base
 * cleans up. The waiting helpers drive frames themselves, since nothing moves between calls
 * otherwise.
 */
#include "tests/sdk/ads/AdsFixture.h"

#include "sdk/ads/AdNames.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"

namespace sdk_test {

AdsFixture::AdsFixture() {
    // The reference edits the fixture's settings in place, so a derived fixture or a test may
    // still change them before StartAds.
    quendel::Settings& settings = Settings();
    settings._coreSettings._isAdvertisingEnabled = true;
    settings._advertisingSettings._isAppLovinEnabled = true;
    settings._advertisingSettings._supportedAdModules = 7;
    settings.appLovinSdkSettings._sdkKey = "sample-sdk-key";
    settings.appLovinSdkSettings._adModulesSettings = {
        {quendel::AdTypeBanner, "sample-banner", "sample-banner"},
        {quendel::AdTypeInterstitial, "sample-inter", "sample-inter"},
        {quendel::AdTypeRewardedVideo, "sample-rewarded", "sample-rewarded"}};
    settings._amazonSettings._appId._android = "sample-aps-app-id";
    settings._amazonSettings._bannerSlotId._android = "sample-aps-banner";
    settings._amazonSettings._rewardSlotId._android = "sample-aps-rewarded";
    settings._amazonSettings._interVideoSlotId._android = "sample-aps-inter-video";
    settings._amazonSettings._interStaticSlotId._android = "sample-aps-inter-static";
}

void AdsFixture::TearDown() {
    // The handlers write into this fixture, so their connections are released before the base
    // tears down.
    _connections.clear();
    SdkFixture::TearDown();
}

bool AdsFixture::StartAds(bool withAnalytics) {
    // The binding comes before the start, so that services built during it can already find the
    // recorder. It points at a member, so the fixture has to outlive its use.
    if (withAnalytics)
        quendel::Quendel::ServiceLocator().Bind<quendel::IAnalyticsAdsService>().FromInstance(&_analytics);
    // A failed start returns before subscribing, so the facade list stays empty.
    if (!StartSdk()) return false;
    RecordFacade();
    return true;
}

void AdsFixture::RecordFacade() {
    using quendel::QuendelAdvertising;
    // Builds one handler per event: "loaded" raised for RewardedVideo is written as "loaded
    // RewardedVideo".
    auto named = [this](const char* what) {
        return [this, what](quendel::AdType type) {
            _facade.push_back(what + (" " + quendel::AdTypeToString(type)));
        };
    };
    _connections.emplace_back(QuendelAdvertising::OnAdLoaded().Add(named("loaded")));
    _connections.emplace_back(QuendelAdvertising::OnAdTryShow().Add(named("tryShow")));
    _connections.emplace_back(QuendelAdvertising::OnAdOpened().Add(named("opened")));
    _connections.emplace_back(QuendelAdvertising::OnAdClosed().Add(named("closed")));
    _connections.emplace_back(QuendelAdvertising::OnAdClicked().Add(named("clicked")));
    _connections.emplace_back(QuendelAdvertising::OnAdShowFailed().Add(named("showFailed")));
    // This event carries no ad type, so its entry is the bare word.
    _connections.emplace_back(
        QuendelAdvertising::OnRewardedVideoAdRewarded().Add([this] { _facade.push_back("rewarded"); }));
}

bool AdsFixture::WaitUntilAvailable(quendel::AdType type, double seconds) {
    // The limit is in real time, not in frames or game time.
    const double until = pr::Time::RealtimeSinceStartup() + seconds;
    while (pr::Time::RealtimeSinceStartup() < until) {
        if (quendel::QuendelAdvertising::IsAdAvailable(type, "test")) return true;
        RunFrames(1);
    }
    // Asks once more after the deadline, so an ad that arrived in the last frame still counts, and
    // a wait of zero seconds still asks once.
    return quendel::QuendelAdvertising::IsAdAvailable(type, "test");
}

void AdsFixture::RunHitches(int count, double seconds) {
    for (int hitch = 0; hitch < count; ++hitch) {
        // The clock moves before the frame runs, so that the frame sees the whole gap: three
        // hitches of 0.5 s add at least 1.5 s of real time.
        Clock().AdvanceSeconds(seconds);
        RunFrames(1);
    }
}

} // namespace sdk_test
