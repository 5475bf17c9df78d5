/*
 * Declares the Firebase adapters for ads and levels and the installer that creates them. The
 * installer reads its on/off flag from the settings and overrides the ads and game hooks; the ads
 * adapter adds its own impression report to what its base class sends.
 */
#pragma once

#include "sdk/analytics/ads/AttributionAnalyticsAds.h"
#include "sdk/analytics/game/LevelEventsAnalyticsGame.h"
#include "sdk/analytics/manager/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/providers/firebase/FirebaseAnalyticsService.h"

namespace quendel {

/// Fully watched milestones, and every impression as "ad_impression" and "custom_ad_impression".
class FirebaseAnalyticsAds final : public AttributionAnalyticsAds {
public:
    FirebaseAnalyticsAds(IAnalyticsAdsService& analyticsAdsService, IAnalytics& analytics)
        : AttributionAnalyticsAds(analyticsAdsService, analytics, "FirebaseAnalyticsAds") {}
    void SendAdImpressionReceived(const IAdActionParams& params) override;
};

// Adds nothing to its base: the type only gives Firebase a level adapter of its own.
class FirebaseAnalyticsGame final : public LevelAchievedAnalyticsGame {
public:
    using LevelAchievedAnalyticsGame::LevelAchievedAnalyticsGame;
};

class FirebaseInstaller final
    : public AbstractAnalyticsInstaller<FirebaseSettings, FirebaseAnalyticsService> {
protected:
    // Dereferences the settings, so they must be available before this is asked.
    bool IsEnabled() override { return GetAnalyticsSettings()->_isFirebaseEnabled; }
    void InstallAnalyticsAds(IAnalyticsAdsService& adsService) override;
    void InstallAnalyticsGame(IAnalyticsGameService& gameService) override;
};

namespace FirebaseAnalyticsConfiguration {
void Configure();
}

} // namespace quendel
