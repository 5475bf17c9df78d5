#pragma once

#include "sdk/analytics/ads/AbstractAnalyticsAdMediations.h"
#include "sdk/analytics/ads/AbstractAnalyticsAdsWithCounters.h"
#include "sdk/analytics/heartbeats/IHeartbeatService.h"
#include "sdk/analytics/purchases/AbstractAnalyticsInAppPurchases.h"
#include "sdk/analytics/user/AbstractUserAnalytics.h"

namespace quendel {

// The provider's adapters that use their bases unchanged, and the three with their own events.

class OstrelAnalyticsAdMediations final : public AbstractAnalyticsAdMediations {
public:
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};
class OstrelAnalyticsBannerAds final : public AbstractAnalyticsBannerAdsWithCounters {
public:
    using AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters;
};
class OstrelAnalyticsInterAds final : public AbstractAnalyticsInterAdsWithCounters {
public:
    using AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters;
};
class OstrelAnalyticsRewardedAds final : public AbstractAnalyticsRewardedAdsWithCounters {
public:
    using AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters;
};
class OstrelAnalyticsConversion final : public AbstractAnalyticsConversion {
public:
    using AbstractAnalyticsConversion::AbstractAnalyticsConversion;
};
class OstrelAnalyticsInAppPurchases final : public AbstractAnalyticsInAppPurchases {
public:
    using AbstractAnalyticsInAppPurchases::AbstractAnalyticsInAppPurchases;
};

/// One "heartbeat" event with short keys; the value maps only when they hold something.
class OstrelAnalyticsHeartbeats final : public IAnalyticsHeartbeats {
public:
    explicit OstrelAnalyticsHeartbeats(IAnalytics& analytics) : _analytics(analytics) {}
    void SendHeartbeat(const IHeartbeatData& heartbeatData) override;

private:
    IAnalytics& _analytics;
};

/// The user adapter: the base's profile and foreground events, plus start-up timing and consent.
class OstrelAnalyticsUser final : public AbstractUserAnalytics {
public:
    using AbstractUserAnalytics::AbstractUserAnalytics;
    void SendQuendelSdkInited(const QuendelInitInfo& initInfo) override;
    void SendCmpClosed(const ICmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
};

} // namespace quendel
