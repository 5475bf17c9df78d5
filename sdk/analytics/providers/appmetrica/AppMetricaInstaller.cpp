/*
 * Plugs the AppMetrica provider into the SDK: Configure hands the installer to the service
 * locator, and the installer's overrides add the ad and game adapters built around the provider's
 * service.
 */
#include "sdk/analytics/providers/appmetrica/AppMetricaInstaller.h"

#include "sdk/core/Quendel.h"

namespace quendel {

void AppMetricaInstaller::InstallAnalyticsAds(IAnalyticsAdsService& adsService) {
    AppMetricaAnalyticsService& service = *GetService();
    adsService.AddAnalyticsAdMediations(std::make_shared<AppMetricaAnalyticsAdMediations>(service));
    IAnalyticsGameService* game = GetAnalyticsManager()->AnalyticsGameService();
    // The mediations adapter needs only the service and is already added here; the three
    // per-format adapters also take the game service by reference, so without one they are left
    // out.
    if (!game) return;
    InstallAnalyticsAdsForType(adsService, std::make_shared<AppMetricaAnalyticsBannerAds>(*game, service),
                               AdType::Banner);
    InstallAnalyticsAdsForType(adsService, std::make_shared<AppMetricaAnalyticsInterAds>(*game, service),
                               AdType::Interstitial);
    InstallAnalyticsAdsForType(adsService, std::make_shared<AppMetricaAnalyticsRewardedAds>(*game, service),
                               AdType::RewardedVideo);
}

void AppMetricaInstaller::InstallAnalyticsGame(IAnalyticsGameService& gameService) {
    gameService.AddAnalyticsGame(std::make_shared<AppMetricaAnalyticsGame>(gameService, *GetService()));
}

void AppMetricaAnalyticsConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<AppMetricaInstaller>());
}

} // namespace quendel
