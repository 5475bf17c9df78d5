/*
 * Turns mediation start-up and pre-bid request reports into provider events. Each request report
 * builds a property map with mediation and adapter, adds what its outcome knows, then goes through
 * one helper that merges the request's extra pairs, picks the event name by ad kind and sends.
 * Start-up reports skip that helper, as they have neither a kind nor extra pairs. Nothing is
 * remembered between calls.
 */
#include "sdk/analytics/ads/AbstractAnalyticsAdMediations.h"

#include "foundation/utilities/numbers/BasicUtility.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/ads/AdAnalyticsEvents.h"

namespace quendel {

namespace P = AdAnalyticsEvents::Parameters;
namespace R = AdAnalyticsEvents::CustomAdRequest;

namespace {
const char* KindName(AdType adType) {
    switch (adType) {
    case AdType::RewardedVideo:
        return "reward";
    case AdType::Interstitial:
        return "inter";
    case AdType::Banner:
        return "banner";
    // Kinds without a name of their own, AdType::None included, still get their event sent, with
    // "unknown" in its name.
    default:
        return "unknown";
    }
}

JsonMap RequestStart(const ICustomAdapterRequestAdData& data) {
    return JsonMap{{P::Mediation, data.Mediation()}, {P::Adapter, data.Adapter()}};
}

// Shared by the success, fail and timeout reports so that the duration has one format; it goes out
// as text, not as a number.
std::string Seconds(float time) { return BasicUtility::ToStringInvariant(time, 3, true); }

void SendRequestEvent(IAnalytics& analytics, const char* eventTemplate,
                      const ICustomAdapterRequestAdData& data, JsonMap properties) {
    BasicUtility::Add(properties, data.Data(), false);
    analytics.SendEvent(AbstractAnalyticsAdMediations::GetAdEventName(eventTemplate, data.GetAdType()),
                        &properties);
}
} // namespace

std::string AbstractAnalyticsAdMediations::GetAdEventName(const std::string& eventTemplate, AdType adType) {
    std::string name = eventTemplate;
    // The 3 is the length of "{0}". For an interstitial, "custom_ad_{0}_request" has it at index
    // 10 and becomes "custom_ad_inter_request". Only the first occurrence is replaced, and a
    // template without one comes back unchanged.
    if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, KindName(adType));
    return name;
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) {
    SendRequestEvent(analytics, R::StartTemplate, data, RequestStart(data));
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(
    const ICustomAdapterRequestAdData& data) {
    JsonMap properties = RequestStart(data);
    properties.insert_or_assign(P::Time, Seconds(data.Time()));
    SendRequestEvent(analytics, R::ResponseTemplate, data, std::move(properties));
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) {
    JsonMap properties = RequestStart(data);
    properties.insert_or_assign(P::ErrorCode, data.ErrorCode());
    properties.insert_or_assign(P::ErrorMessage, data.ErrorMessage());
    properties.insert_or_assign(P::Time, Seconds(data.Time()));
    SendRequestEvent(analytics, R::FailTemplate, data, std::move(properties));
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(
    const ICustomAdapterRequestAdData& data) {
    // A timeout sends its duration but no error code or message, unlike a failure.
    JsonMap properties = RequestStart(data);
    properties.insert_or_assign(P::Time, Seconds(data.Time()));
    SendRequestEvent(analytics, R::TimeoutTemplate, data, std::move(properties));
}

void AbstractAnalyticsAdMediations::SendMediationInit(const std::string& mediationName,
                                                      const std::string& version) {
    JsonMap properties{{P::Mediation, mediationName}, {P::Version, version}};
    analytics.SendEvent(AdAnalyticsEvents::AdMediation::Init, &properties);
}

void AbstractAnalyticsAdMediations::SendMediationInitSuccess(const std::string& mediationName) {
    JsonMap properties{{P::Mediation, mediationName}};
    analytics.SendEvent(AdAnalyticsEvents::AdMediation::InitSuccess, &properties);
}

void AbstractAnalyticsAdMediations::SendMediationInitFail(const std::string& mediationName) {
    JsonMap properties{{P::Mediation, mediationName}};
    analytics.SendEvent(AdAnalyticsEvents::AdMediation::InitError, &properties);
}

} // namespace quendel
