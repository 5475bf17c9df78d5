#pragma once

#include "sdk/analytics/IAnalyticsAds.h"

namespace quendel {

class IAnalytics;
class IAnalyticsAdsService;

/// The base of the attribution providers' ad adapters: every report does nothing unless the
/// provider overrides it. Borrowed: the ads service and the provider outlive the adapter.
class AbstractAnalyticsAds : public IAnalyticsAds {
public:
    AbstractAnalyticsAds(IAnalyticsAdsService& analyticsAdsService, IAnalytics& analytics)
        : analyticsAdsService(analyticsAdsService), analytics(analytics) {}

    void SendAdRequested(const IAdActionParams&) override {}
    void SendAdLoaded(const IAdActionParams&) override {}
    void SendAdLoadFailed(const IAdActionParams&) override {}
    void SendAdTryShow(const IAdActionParams&) override {}
    void SendAdShow(const IAdActionParams&) override {}
    void SendAdShowFailed(const IAdActionParams&) override {}
    void SendAdNeeded(const IAdActionParams&) override {}
    void SendAdFullyWatched(const IAdActionParams&) override {}
    void SendAdClosed(const IAdActionParams&) override {}
    void SendAdClicked(const IAdActionParams&) override {}
    void SendAdImpressionReceived(const IAdActionParams&) override {}

protected:
    IAnalyticsAdsService& analyticsAdsService;
    IAnalytics& analytics;
};

} // namespace quendel
