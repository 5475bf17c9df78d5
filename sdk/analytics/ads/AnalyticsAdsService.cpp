/*
 * Passes ad reports on to the adapters that providers registered. Life-cycle reports go to the
 * adapters listed for the record's ad kind, while start-up and pre-bid reports go to their own
 * lists whatever the kind. Reports are not kept for later, so an adapter receives only those sent
 * after it was added. The count of fully watched views is the one thing worked out here, and it
 * lives in the preference store, not in the object.
 */
#include "sdk/analytics/ads/AnalyticsAdsService.h"

#include "platform/prefs/IPreferenceStore.h"
#include "sdk/ads/AdNames.h"
#include "sdk/analytics/common/GuardedCalls.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

namespace {
const char* FullViewsKey(AdType adType) {
    switch (adType) {
    case AdType::RewardedVideo:
        return AnalyticsAdsService::RewardedVideoCountKey;
    case AdType::Interstitial:
        return AnalyticsAdsService::InterstitialVideoCountKey;
    default:
        // A null key marks a kind whose full views are not counted, banners among them; both
        // callers test for it.
        return nullptr;
    }
}
} // namespace

void AnalyticsAdsService::AddAnalyticsAdMediations(
    std::shared_ptr<IAnalyticsAdMediations> analyticsAdMediations) {
    // The service implements this interface too, so a service in its own list would call itself
    // without end. Anything that is an ads service is refused, as is null.
    if (!analyticsAdMediations || dynamic_cast<IAnalyticsAdsService*>(analyticsAdMediations.get())) return;
    // Must come before the move below, which empties analyticsAdMediations. An adapter with both
    // interfaces, such as AbstractAnalyticsAdMediations, is offered to both lists; this is how it
    // gets pre-bid reports without a registration of its own.
    if (auto withAdapters =
            std::dynamic_pointer_cast<IAnalyticsAdMediationsWithCustomAdapters>(analyticsAdMediations))
        AddOnce(_analyticsAdMediationsWithCustomAdapters, std::move(withAdapters));
    AddOnce(_analyticsAdMediations, std::move(analyticsAdMediations));
}

void AnalyticsAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) {
    if (!analyticsAds || dynamic_cast<IAnalyticsAdsService*>(analyticsAds.get())) return;
    // The list for a kind is created at its first registration. One adapter can serve several
    // kinds, with one call here for each.
    AddOnce(_analyticsAdsByAdType[adType], std::move(analyticsAds));
}

std::int32_t AnalyticsAdsService::GetFullViewsCount(AdType adType) const {
    const char* key = FullViewsKey(adType);
    if (!key) {
        // Asking for the count of an uncounted kind is logged as an error, while
        // IncreaseFullViewsCount passes over it silently, since a fully watched report may carry
        // whatever kind the record has.
        Quendel::Logger().LogError("Counting full AdType(" + AdTypeToString(adType) +
                                   ") views not implemented");
        return 0;
    }
    return SdkEnvironment::Preferences().GetInt(key, 0);
}

void AnalyticsAdsService::IncreaseFullViewsCount(AdType adType) {
    const char* key = FullViewsKey(adType);
    if (!key) return;
    pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    // With nothing stored yet the default of 0 applies, so the first view writes 1.
    store.SetInt(key, store.GetInt(key, 0) + 1);
}

void AnalyticsAdsService::FanOut(const IAdActionParams& params, std::string_view operation, AdsCall call) {
    // Uses find and not operator[], so a report for a kind without adapters ends here and adds no
    // empty list.
    const auto found = _analyticsAdsByAdType.find(params.GetAdType());
    if (found == _analyticsAdsByAdType.end()) return;
    // The pointer names a method of the interface, but the call is virtual and runs the adapter's
    // own override.
    CallEachGuarded(found->second, operation, [&](IAnalyticsAds& adapter) { (adapter.*call)(params); });
}

void AnalyticsAdsService::SendAdRequested(const IAdActionParams& p) {
    FanOut(p, "SendAdRequested", &IAnalyticsAds::SendAdRequested);
}
void AnalyticsAdsService::SendAdLoaded(const IAdActionParams& p) {
    FanOut(p, "SendAdLoaded", &IAnalyticsAds::SendAdLoaded);
}
void AnalyticsAdsService::SendAdLoadFailed(const IAdActionParams& p) {
    FanOut(p, "SendAdLoadFailed", &IAnalyticsAds::SendAdLoadFailed);
}
void AnalyticsAdsService::SendAdTryShow(const IAdActionParams& p) {
    FanOut(p, "SendAdTryShow", &IAnalyticsAds::SendAdTryShow);
}
void AnalyticsAdsService::SendAdShow(const IAdActionParams& p) {
    FanOut(p, "SendAdShow", &IAnalyticsAds::SendAdShow);
}
void AnalyticsAdsService::SendAdShowFailed(const IAdActionParams& p) {
    FanOut(p, "SendAdShowFailed", &IAnalyticsAds::SendAdShowFailed);
}
void AnalyticsAdsService::SendAdNeeded(const IAdActionParams& p) {
    FanOut(p, "SendAdNeeded", &IAnalyticsAds::SendAdNeeded);
}
// The view is counted even when no adapter is registered for the kind, since FanOut's early return
// comes after the count.
void AnalyticsAdsService::SendAdFullyWatched(const IAdActionParams& p) {
    // Counted first: adapters reading the count during the call see this view in it.
    IncreaseFullViewsCount(p.GetAdType());
    FanOut(p, "SendAdFullyWatched", &IAnalyticsAds::SendAdFullyWatched);
}
void AnalyticsAdsService::SendAdClosed(const IAdActionParams& p) {
    FanOut(p, "SendAdClosed", &IAnalyticsAds::SendAdClosed);
}
void AnalyticsAdsService::SendAdClicked(const IAdActionParams& p) {
    FanOut(p, "SendAdClicked", &IAnalyticsAds::SendAdClicked);
}
void AnalyticsAdsService::SendAdImpressionReceived(const IAdActionParams& p) {
    FanOut(p, "SendAdImpressionReceived", &IAnalyticsAds::SendAdImpressionReceived);
}

void AnalyticsAdsService::SendMediationInit(const std::string& mediationName, const std::string& version) {
    CallEachGuarded(_analyticsAdMediations, "SendMediationInit",
                    [&](IAnalyticsAdMediations& a) { a.SendMediationInit(mediationName, version); });
}
void AnalyticsAdsService::SendMediationInitSuccess(const std::string& mediationName) {
    CallEachGuarded(_analyticsAdMediations, "SendMediationInitSuccess",
                    [&](IAnalyticsAdMediations& a) { a.SendMediationInitSuccess(mediationName); });
}
void AnalyticsAdsService::SendMediationInitFail(const std::string& mediationName) {
    CallEachGuarded(_analyticsAdMediations, "SendMediationInitFail",
                    [&](IAnalyticsAdMediations& a) { a.SendMediationInitFail(mediationName); });
}

// The request's ad kind does not select adapters here; the mediation adapter only uses it to form
// the event name.
void AnalyticsAdsService::SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) {
    CallEachGuarded(
        _analyticsAdMediationsWithCustomAdapters, "SendCustomAdapterAdRequestStart",
        [&](IAnalyticsAdMediationsWithCustomAdapters& a) { a.SendCustomAdapterAdRequestStart(data); });
}
void AnalyticsAdsService::SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& data) {
    CallEachGuarded(
        _analyticsAdMediationsWithCustomAdapters, "SendCustomAdapterAdRequestSuccess",
        [&](IAnalyticsAdMediationsWithCustomAdapters& a) { a.SendCustomAdapterAdRequestSuccess(data); });
}
void AnalyticsAdsService::SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) {
    CallEachGuarded(
        _analyticsAdMediationsWithCustomAdapters, "SendCustomAdapterAdRequestFail",
        [&](IAnalyticsAdMediationsWithCustomAdapters& a) { a.SendCustomAdapterAdRequestFail(data); });
}
void AnalyticsAdsService::SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& data) {
    CallEachGuarded(
        _analyticsAdMediationsWithCustomAdapters, "SendCustomAdapterAdRequestTimeout",
        [&](IAnalyticsAdMediationsWithCustomAdapters& a) { a.SendCustomAdapterAdRequestTimeout(data); });
}

} // namespace quendel
