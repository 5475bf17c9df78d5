/*
 * Turns the ad life cycle of one kind into numbered events. Each report builds a property map from
 * the record, adds what the step needs and sends it under the kind's event name. The number and
 * retry counters are shared by the reports, so these must arrive in the ad's own order: request,
 * load or failure, show, close. The banner, interstitial and rewarded classes choose the name
 * table and the needed window, and the banner replaces the steps where its life cycle differs.
 */
#include "sdk/analytics/ads/AbstractAnalyticsAdsWithCounters.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"

namespace quendel {

namespace P = AdAnalyticsEvents::Parameters;

namespace {
// A missing value becomes a default JsonValue, so the property key is still present in the event.
JsonValue Text(const std::optional<std::string>& text) { return text ? JsonValue(*text) : JsonValue(); }

void AddPlacementAndCreative(JsonMap& properties, const IAdActionParams& params) {
    properties.insert_or_assign(P::Placement, Text(params.Placement()));
    properties.insert_or_assign(P::CreativeId, Text(params.CreativeId()));
}

void AddError(JsonMap& properties, const IAdActionParams& params) {
    properties.insert_or_assign(P::ErrorCode, params.ErrorCode());
    properties.insert_or_assign(P::ErrorMessage, params.ErrorMessage());
}
} // namespace

AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters(
    IAnalyticsGameService& analyticsGameService, IAnalytics& analytics, AdAnalyticsEvents::KindEvents events,
    double adNeededEventDelaySeconds)
    : events(events), analytics(analytics), _adNeededEventDelaySeconds(adNeededEventDelaySeconds),
      _now([] { return std::chrono::steady_clock::now(); }) {
    // The handler captures this, so the connection must not outlive the object. It is held in the
    // member declared last, which is destroyed first, before the map that the handler clears.
    _anyEventSent = analyticsGameService.OnAnyEventSent().Add([this] { ResetAdNeededLastEvents(); });
}

JsonMap AbstractAnalyticsAdsWithCounters::CreateParameters(const IAdActionParams& params,
                                                           bool includeImpressionData) {
    JsonMap properties{{P::Mediation, Text(params.MediationName())}};
    // An impression pair with the key "med" replaces the value set above; properties that callers
    // add afterwards in turn replace impression pairs of the same name.
    if (includeImpressionData)
        for (const auto& [key, value] : params.GetImpressionParameters())
            properties.insert_or_assign(key, value);
    return properties;
}

void AbstractAnalyticsAdsWithCounters::Send(const char* eventName, const JsonMap& properties) {
    analytics.SendEvent(eventName, &properties);
}

void AbstractAnalyticsAdsWithCounters::SendShowStep(const char* eventName, const IAdActionParams& params) {
    JsonMap properties = CreateParameters(params, false);
    properties.insert_or_assign(P::Number, _number);
    AddPlacementAndCreative(properties, params);
    Send(eventName, properties);
}

void AbstractAnalyticsAdsWithCounters::SendAdRequested(const IAdActionParams& params) {
    JsonMap properties = CreateParameters(params, false);
    properties.insert_or_assign(P::Number, _number);
    properties.insert_or_assign(P::Retry, _retry);
    Send(events.Requested, properties);
}

void AbstractAnalyticsAdsWithCounters::SendAdLoaded(const IAdActionParams& params) {
    JsonMap properties = CreateParameters(params, false);
    properties.insert_or_assign(P::Number, _number);
    properties.insert_or_assign(P::Retry, _retry);
    properties.insert_or_assign(P::AdNetwork, Text(params.AdNetworkName()));
    properties.insert_or_assign(P::CreativeId, Text(params.CreativeId()));
    Send(events.ResponseSucceed, properties);
    // Done after sending, so the event carries the load's own number. For the counters a banner ad
    // ends here: a first load after two failures is sent with number 1 and retry 2, and the next
    // one starts from number 2 and retry 0. The other kinds keep both values until SendAdClosed.
    if (IsBanner()) {
        _retry = 0;
        ++_number;
    }
}

void AbstractAnalyticsAdsWithCounters::SendAdLoadFailed(const IAdActionParams& params) {
    JsonMap properties = CreateParameters(params, false);
    properties.insert_or_assign(P::Number, _number);
    properties.insert_or_assign(P::Retry, _retry);
    AddError(properties, params);
    Send(events.ResponseFailed, properties);
    // Raised after sending: the first failure reports retry 0, and the next load under the same
    // number reports 1.
    ++_retry;
}

void AbstractAnalyticsAdsWithCounters::SendAdNeeded(const IAdActionParams& params) {
    // A missing mediation or placement is compared as an empty string, so it shares a window with
    // an empty one.
    AdNeededEventLog log{_now(), params.MediationName().value_or(""), params.Placement().value_or(""),
                         params.ActionResultType() != AdActionResultType::NotAvailable};
    auto key = std::make_pair(log.Mediation, log.Placement);
    if (const auto found = _lastAdNeededLogByMediation.find(key);
        found != _lastAdNeededLogByMediation.end()) {
        const AdNeededEventLog& earlier = found->second;
        const std::chrono::duration<double> elapsed = log.TimeStamp - earlier.TimeStamp;
        // Dropped only within the window, limit included, and with the cached state unchanged. A
        // dropped report does not renew the time: with a 60 s window and a report sent at 0 s, the
        // same one is dropped at 40 s and sent at 61 s. Had the ad become available at 40 s, that
        // report would go out at once.
        if (elapsed.count() <= _adNeededEventDelaySeconds && earlier.IsAdCached == log.IsAdCached) return;
    }
    JsonMap properties = CreateParameters(params, false);
    properties.insert_or_assign(P::Number, _number);
    properties.insert_or_assign(P::IsAdCached, log.IsAdCached ? 1 : 0);
    properties.insert_or_assign(P::Placement, Text(params.Placement()));
    Send(events.Needed, properties);
    // Stored after Send, so a throw there leaves the earlier entry as it was.
    _lastAdNeededLogByMediation.insert_or_assign(std::move(key), std::move(log));
}

void AbstractAnalyticsAdsWithCounters::SendAdTryShow(const IAdActionParams& params) {
    SendShowStep(events.TryShow, params);
}

void AbstractAnalyticsAdsWithCounters::SendAdShow(const IAdActionParams& params) {
    SendShowStep(events.ShowRequested, params);
}

void AbstractAnalyticsAdsWithCounters::SendAdShowFailed(const IAdActionParams& params) {
    JsonMap properties = CreateParameters(params, false);
    properties.insert_or_assign(P::Number, _number);
    properties.insert_or_assign(P::Placement, Text(params.Placement()));
    AddError(properties, params);
    properties.insert_or_assign(P::CreativeId, Text(params.CreativeId()));
    Send(events.ShowFailed, properties);
}

void AbstractAnalyticsAdsWithCounters::SendAdFullyWatched(const IAdActionParams& params) {
    SendShowStep(events.FullyWatched, params);
}

void AbstractAnalyticsAdsWithCounters::SendAdClosed(const IAdActionParams& params) {
    SendShowStep(events.Closed, params);
    // The closed event still carries the finished ad's number; the next ad starts at the following
    // number with no retries.
    _retry = 0;
    ++_number;
}

void AbstractAnalyticsAdsWithCounters::SendAdClicked(const IAdActionParams& params) {
    SendShowStep(events.Clicked, params);
}

void AbstractAnalyticsAdsWithCounters::SendAdImpressionReceived(const IAdActionParams& params) {
    JsonMap properties = CreateParameters(params, true);
    properties.insert_or_assign(P::Number, _number);
    properties.insert_or_assign(P::CreativeId, Text(params.CreativeId()));
    Send(events.IlrdReceived, properties);
}

AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters(
    IAnalyticsGameService& analyticsGameService, IAnalytics& analytics)
    : AbstractAnalyticsAdsWithCounters(analyticsGameService, analytics, AdAnalyticsEvents::Banner, 60.0) {}

void AbstractAnalyticsBannerAdsWithCounters::SendAdRequested(const IAdActionParams& params) {
    Send(events.Requested, CreateParameters(params, false));
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdShow(const IAdActionParams& params) {
    JsonMap properties = CreateParameters(params, false);
    properties.insert_or_assign(P::Visible, "on");
    properties.insert_or_assign(P::Placement, Text(params.Placement()));
    Send(events.VisibilityChanged, properties);
}

// Showing and hiding share one event name, told apart by "visible". The counters stay as they are,
// unlike in the base, because a banner's move on at load.
void AbstractAnalyticsBannerAdsWithCounters::SendAdClosed(const IAdActionParams& params) {
    JsonMap properties = CreateParameters(params, false);
    properties.insert_or_assign(P::Visible, "off");
    properties.insert_or_assign(P::Placement, Text(params.Placement()));
    Send(events.VisibilityChanged, properties);
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdImpressionReceived(const IAdActionParams& params) {
    // The banner's number has already moved on to the next load: the impression is the last one's.
    JsonMap properties = CreateParameters(params, true);
    // The first load is sent as number 1 and moves the counter to 2, so its impression reports 2 -
    // 1 = 1.
    properties.insert_or_assign(P::Number, Number() - 1);
    properties.insert_or_assign(P::CreativeId, Text(params.CreativeId()));
    Send(events.IlrdReceived, properties);
}

AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters(
    IAnalyticsGameService& analyticsGameService, IAnalytics& analytics)
    : AbstractAnalyticsAdsWithCounters(analyticsGameService, analytics, AdAnalyticsEvents::Inter, 15.0) {}

AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters(
    IAnalyticsGameService& analyticsGameService, IAnalytics& analytics)
    : AbstractAnalyticsAdsWithCounters(analyticsGameService, analytics, AdAnalyticsEvents::Rewarded, 60.0) {}

} // namespace quendel
