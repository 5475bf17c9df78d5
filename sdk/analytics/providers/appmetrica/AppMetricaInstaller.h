/*
 * Declares the AppMetrica adapters for ads and game events and the installer that creates them.
 * The adapters hold no logic of their own: their behaviour comes from the shared bases, and the
 * separate types give the provider its own class for each role.
 */
#pragma once

#include "sdk/analytics/ads/AbstractAnalyticsAdMediations.h"
#include "sdk/analytics/ads/AbstractAnalyticsAdsWithCounters.h"
#include "sdk/analytics/game/LevelEventsAnalyticsGame.h"
#include "sdk/analytics/manager/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/providers/appmetrica/AppMetricaAnalyticsService.h"

namespace quendel {

// AppMetrica's adapters use the shared bases unchanged.
class AppMetricaAnalyticsAdMediations final : public AbstractAnalyticsAdMediations {
public:
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};
class AppMetricaAnalyticsBannerAds final : public AbstractAnalyticsBannerAdsWithCounters {
public:
    using AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters;
};
class AppMetricaAnalyticsInterAds final : public AbstractAnalyticsInterAdsWithCounters {
public:
    using AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters;
};
class AppMetricaAnalyticsRewardedAds final : public AbstractAnalyticsRewardedAdsWithCounters {
public:
    using AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters;
};
class AppMetricaAnalyticsGame final : public LevelEventsAnalyticsGame {
public:
    // Supplies the adapter's name, so the installer passes only the two services.
    AppMetricaAnalyticsGame(IAnalyticsGameService& analyticsGameService, IAnalytics& analytics)
        : LevelEventsAnalyticsGame(analyticsGameService, analytics, "AppMetricaAnalyticsGame") {}
};

// The template arguments pair the settings type with the service type; GetService gives the
// overrides that service to build their adapters on.
class AppMetricaInstaller final
    : public AbstractAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService> {
protected:
    // Decided by the flag in the analytics settings, not by whether an API key is set.
    bool IsEnabled() override { return GetAnalyticsSettings()->_isAppMetricaEnabled; }
    void InstallAnalyticsAds(IAnalyticsAdsService& adsService) override;
    void InstallAnalyticsGame(IAnalyticsGameService& gameService) override;
};

namespace AppMetricaAnalyticsConfiguration {
void Configure();
}

} // namespace quendel
