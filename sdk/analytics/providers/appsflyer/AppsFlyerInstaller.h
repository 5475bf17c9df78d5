/*
 * Declares the AppsFlyer adapters and the installer that registers them. Besides ads and game
 * events the installer overrides the user step, through which attribution data reach the user
 * service.
 */
#pragma once

#include "sdk/analytics/ads/AttributionAnalyticsAds.h"
#include "sdk/analytics/game/LevelEventsAnalyticsGame.h"
#include "sdk/analytics/manager/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/providers/appsflyer/AppsFlyerAnalyticsService.h"

namespace quendel {

/// Fully watched milestones, and every impression's revenue to the ad-revenue connector.
class AppsFlyerAnalyticsAds final : public AttributionAnalyticsAds {
public:
    // The fixed name is passed to the base, so callers give only the two services.
    AppsFlyerAnalyticsAds(IAnalyticsAdsService& analyticsAdsService, IAnalytics& analytics)
        : AttributionAnalyticsAds(analyticsAdsService, analytics, "AppsFlyerAnalyticsAds") {}
    void SendAdImpressionReceived(const IAdActionParams& params) override;
};

class AppsFlyerAnalyticsGame final : public LevelAchievedAnalyticsGame {
public:
    using LevelAchievedAnalyticsGame::LevelAchievedAnalyticsGame;
};

// Install has to run first, since the other steps use the service it binds and the listener it
// creates.
class AppsFlyerInstaller final
    : public AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService> {
protected:
    bool IsEnabled() override { return GetAnalyticsSettings()->_isAppsFlyerEnabled; }
    /// The base's binding, then the service is prepared at once.
    void Install() override;
    void InstallAnalyticsAds(IAnalyticsAdsService& adsService) override;
    void InstallAnalyticsGame(IAnalyticsGameService& gameService) override;
    void InstallAnalyticsUser(IAnalyticsUserService& userService) override;
};

namespace AppsFlyerAnalyticsConfiguration {
void Configure();
}

} // namespace quendel
