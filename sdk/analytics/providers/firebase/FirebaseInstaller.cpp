/*
 * Connects the Firebase service to the ad and level reports. Configure hands an installer to the
 * service locator, and the installer's two hooks wrap the one service in adapters and add those to
 * the fan-out services. Ad impressions then leave through the service's SendEvent.
 */
#include "sdk/analytics/providers/firebase/FirebaseInstaller.h"

#include "sdk/core/Quendel.h"

namespace quendel {

namespace {
// An absent text becomes a default-constructed JsonValue, so its key stays in the map instead of
// being dropped.
JsonValue Text(const std::optional<std::string>& text) { return text ? JsonValue(*text) : JsonValue(); }
} // namespace

void FirebaseAnalyticsAds::SendAdImpressionReceived(const IAdActionParams& params) {
    // The currency is a constant, so Revenue goes out labelled as USD.
    const JsonMap properties{{"ad_platform", Text(params.MediationName())},
                             {"ad_source", Text(params.AdNetworkName())},
                             {"ad_unit_name", params.AdTypeName()},
                             {"ad_format", Text(params.AdFormatName())},
                             {"currency", "USD"},
                             {"value", params.Revenue()}};
    // Both events share the one local map, which lives only until this method returns.
    analytics.SendEvent("ad_impression", &properties);
    analytics.SendEvent("custom_ad_impression", &properties);
}

void FirebaseInstaller::InstallAnalyticsAds(IAnalyticsAdsService& adsService) {
    // GetService must give a service here, as its result is dereferenced at once.
    FirebaseAnalyticsService& service = *GetService();
    // All three kinds, without the kind switch.
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
        adsService.AddAnalyticsAds(std::make_shared<FirebaseAnalyticsAds>(adsService, service), type);
}

void FirebaseInstaller::InstallAnalyticsGame(IAnalyticsGameService& gameService) {
    gameService.AddAnalyticsGame(std::make_shared<FirebaseAnalyticsGame>(gameService, *GetService()));
}

void FirebaseAnalyticsConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<FirebaseInstaller>());
}

} // namespace quendel
