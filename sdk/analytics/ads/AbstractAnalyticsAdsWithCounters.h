#pragma once

#include "platform/signal/ScopedConnection.h"
#include "sdk/analytics/IAnalyticsAds.h"
#include "sdk/analytics/ads/AdAnalyticsEvents.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace quendel {

class IAnalytics;
class IAnalyticsGameService;

/// The last "needed" report sent for one mediation and placement.
struct AdNeededEventLog {
    std::chrono::steady_clock::time_point TimeStamp;
    std::string Mediation;
    std::string Placement;
    bool IsAdCached = false;
};

/// The counter adapter of one ad kind: numbers each ad, counts failed loads, de-duplicates
/// "needed" reports per (mediation, placement) within a window of the monotonic clock, and sends
/// one event per life-cycle step. Any level report forgets the remembered "needed" reports.
/// Borrowed: the game service and the provider outlive the adapter.
class AbstractAnalyticsAdsWithCounters : public IAnalyticsAds {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    AbstractAnalyticsAdsWithCounters(IAnalyticsGameService& analyticsGameService, IAnalytics& analytics,
                                     AdAnalyticsEvents::KindEvents events, double adNeededEventDelaySeconds);

    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdLoadFailed(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams& params) override;
    void SendAdShow(const IAdActionParams& params) override;
    void SendAdShowFailed(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams& params) override;
    void SendAdFullyWatched(const IAdActionParams& params) override;
    void SendAdClosed(const IAdActionParams& params) override;
    void SendAdClicked(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;

    std::int32_t Retry() const { return _retry; }
    std::int32_t Number() const { return _number; }
    double AdNeededEventDelaySeconds() const { return _adNeededEventDelaySeconds; }
    /// Replaces the monotonic clock of the "needed" window (tests).
    void SetClock(Clock clock) { _now = std::move(clock); }

protected:
    /// A new map with "med" and, when asked, the record's impression pairs after it.
    static JsonMap CreateParameters(const IAdActionParams& params, bool includeImpressionData);
    void Send(const char* eventName, const JsonMap& properties);
    /// "med", "num", "placement", "creative_id": the steps from try-show to close.
    void SendShowStep(const char* eventName, const IAdActionParams& params);
    virtual bool IsBanner() const { return false; }

    AdAnalyticsEvents::KindEvents events;
    IAnalytics& analytics;

private:
    void ResetAdNeededLastEvents() { _lastAdNeededLogByMediation.clear(); }

    std::map<std::pair<std::string, std::string>, AdNeededEventLog> _lastAdNeededLogByMediation;
    double _adNeededEventDelaySeconds;
    std::int32_t _retry = 0;
    std::int32_t _number = 1;
    Clock _now;
    pr::ScopedConnection _anyEventSent;
};

/// Banner: numbers advance with every successful load; no needed, try-show or show-error events.
class AbstractAnalyticsBannerAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    AbstractAnalyticsBannerAdsWithCounters(IAnalyticsGameService& analyticsGameService,
                                           IAnalytics& analytics);
    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams&) override {}
    void SendAdTryShow(const IAdActionParams&) override {}
    void SendAdShow(const IAdActionParams& params) override;
    void SendAdShowFailed(const IAdActionParams&) override {}
    void SendAdFullyWatched(const IAdActionParams&) override {}
    void SendAdClosed(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;

protected:
    bool IsBanner() const override { return true; }
};

/// Interstitial: the needed window is 15 s; no fully watched event.
class AbstractAnalyticsInterAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    AbstractAnalyticsInterAdsWithCounters(IAnalyticsGameService& analyticsGameService, IAnalytics& analytics);
    void SendAdFullyWatched(const IAdActionParams&) override {}
};

/// Rewarded video: the needed window is 60 s.
class AbstractAnalyticsRewardedAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    AbstractAnalyticsRewardedAdsWithCounters(IAnalyticsGameService& analyticsGameService,
                                             IAnalytics& analytics);
};

} // namespace quendel
