/*
 * Creates the provider's adapters around its OstrelAnalyticsService and adds them to the domain
 * services. Configure puts the installer into the service locator, and each Install method then
 * serves one domain. They dereference GetService() directly, so the service has to exist before
 * they run. It also has to outlive the heartbeat adapter, which keeps a plain reference to it.
 */
#include "sdk/analytics/ostrel/OstrelAnalyticsInstaller.h"

#include "sdk/analytics/ostrel/OstrelAnalyticsAdapters.h"
#include "sdk/analytics/ostrel/OstrelAnalyticsGame.h"
#include "sdk/core/Quendel.h"

namespace quendel {

bool OstrelAnalyticsInstaller::IsEnabled() { return GetAnalyticsSettings()->_isOstrelAnalyticsEnabled; }

void OstrelAnalyticsInstaller::InstallAnalyticsAds(IAnalyticsAdsService& adsService) {
    OstrelAnalyticsService& service = *GetService();
    IAnalyticsGameService* game = GetAnalyticsManager()->AnalyticsGameService();
    // Registered before the check because it needs the provider alone; the three adapters below
    // also take the game service, so without one the ad domain gets just the mediations adapter.
    adsService.AddAnalyticsAdMediations(std::make_shared<OstrelAnalyticsAdMediations>(service));
    if (!game) return;
    InstallAnalyticsAdsForType(adsService, std::make_shared<OstrelAnalyticsBannerAds>(*game, service),
                               AdType::Banner);
    InstallAnalyticsAdsForType(adsService, std::make_shared<OstrelAnalyticsInterAds>(*game, service),
                               AdType::Interstitial);
    InstallAnalyticsAdsForType(adsService, std::make_shared<OstrelAnalyticsRewardedAds>(*game, service),
                               AdType::RewardedVideo);
}

void OstrelAnalyticsInstaller::InstallAnalyticsGame(IAnalyticsGameService& gameService) {
    OstrelAnalyticsService& service = *GetService();
    gameService.AddAnalyticsGame(std::make_shared<OstrelAnalyticsGame>(gameService, service));
    gameService.AddAnalyticsHeartbeat(std::make_shared<OstrelAnalyticsHeartbeats>(service));
}

void OstrelAnalyticsInstaller::InstallAnalyticsUser(IAnalyticsUserService& userService) {
    OstrelAnalyticsService& service = *GetService();
    userService.AddAnalyticsUser(std::make_shared<OstrelAnalyticsUser>(service));
    userService.AddAnalyticsConversion(std::make_shared<OstrelAnalyticsConversion>(service));
}

void OstrelAnalyticsInstaller::InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchasesService) {
    purchasesService.AddAnalyticsInAppPurchases(
        std::make_shared<OstrelAnalyticsInAppPurchases>(*GetService()));
}

void OstrelAnalyticsConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<OstrelAnalyticsInstaller>());
}

} // namespace quendel
