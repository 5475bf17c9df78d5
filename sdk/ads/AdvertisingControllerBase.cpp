/*
 * Turns the events of ad modules into log lines, analytics calls and events of the controller,
 * though not every event takes all three ways. It also keeps the state of the running show:
 * `_isShowing` and the stored hide callback. That callback is answered either by an open that ends
 * in Error or by the close, whichever comes first, and is emptied as it is answered. Where an
 * event goes to both, analytics hears of it before the controller's listeners.
 */
#include "sdk/ads/AdvertisingControllerBase.h"

#include "sdk/ads/AdNames.h"
#include "sdk/analytics/IAnalyticsAdsService.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

namespace {
// A missing text is logged as empty, so a line may read "AdNetworkName = ; ".
std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }
std::string TypeOf(const IAdActionParams& record) { return AdTypeToString(record.GetAdType()); }
std::string ResultOf(const IAdActionParams& record) {
    return AdActionResultTypeToString(record.ActionResultType());
}
void Info(const std::string& line) { Quendel::Logger().LogInfo(line); }
} // namespace

void AdvertisingControllerBase::ResolveAnalytics() {
    // May give null when no analytics service is bound, so each use below tests the pointer first.
    AnalyticsAdsService = Quendel::ServiceLocator().Resolve<IAnalyticsAdsService>();
}

std::string AdvertisingControllerBase::ErrorText(const IAdActionParams& record) const {
    // The message decides, not the code: code 5 without a message gives nothing, while code 5 with
    // "timeout" gives "Error Code: 5; Error: timeout; ".
    if (record.ErrorMessage().empty()) return {};
    return fmt::format("Error Code: {}; Error: {}; ", record.ErrorCode(), record.ErrorMessage());
}

void AdvertisingControllerBase::Answer(const AdActionCallback& callback, AdActionResultType result) {
    // An empty callback is allowed and simply gets no answer.
    if (callback) callback(result);
}

void AdvertisingControllerBase::AnswerStoredCallback(AdActionResultType result) {
    // Taken out of the member before the call, so a callback that stores a new one for the next
    // show does not have it wiped afterwards, and a second answer finds nothing to call.
    AdActionCallback callback = std::move(advertisingHideCallback);
    // Set by hand because a moved-from function object is not guaranteed to be empty.
    advertisingHideCallback = nullptr;
    Answer(callback, result);
}

void AdvertisingControllerBase::ServiceOnAdRequested(AbstractAdActionParams& record) {
    Info("On " + Text(record.MediationName()) +
         " AdRequested: " + fmt::format("AdType = {0}", TypeOf(record)));
    if (AnalyticsAdsService) AnalyticsAdsService->SendAdRequested(record);
    _onAdRequested.Invoke(record);
}

void AdvertisingControllerBase::ServiceOnAdRespond(AbstractAdActionParams& record) {
    Info(fmt::format("On {0} AdRespond: AdType = {1}; ", Text(record.MediationName()), TypeOf(record)) +
         "AdNetworkName = " + Text(record.AdNetworkName()) + "; " +
         fmt::format("Result = {0}; {1}", ResultOf(record), ErrorText(record)));
    if (AnalyticsAdsService) {
        // Only Success and Error are reported to analytics; a result such as NoInternet still
        // reaches the listeners below.
        if (record.ActionResultType() == AdActionResultType::Success)
            AnalyticsAdsService->SendAdLoaded(record);
        if (record.ActionResultType() == AdActionResultType::Error)
            AnalyticsAdsService->SendAdLoadFailed(record);
    }
    _onAdRespond.Invoke(record);
}

void AdvertisingControllerBase::ServiceOnAdTryShow(AbstractAdActionParams& record) {
    if (AnalyticsAdsService) AnalyticsAdsService->SendAdTryShow(record);
    _onAdTryShow.Invoke(record);
}

void AdvertisingControllerBase::HandleOpened(AbstractAdActionParams& record) {
    // The placement is the controller's own `_advertisingPlacement`, not the one in the record.
    Info(fmt::format("On {0} AdOpened: AdType = {1}; ", Text(record.MediationName()), TypeOf(record)) +
         fmt::format("Result = {0}; ", ResultOf(record)) + "Placement = " + _advertisingPlacement + "; " +
         ErrorText(record));
    // The result decides who hears of the opening besides the listeners, which are told in every
    // case.
    switch (record.ActionResultType()) {
    case AdActionResultType::Success:
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdShow(record);
        break;
    // These two results are reported as failed shows but leave `_isShowing` and the stored
    // callback as they are.
    case AdActionResultType::NoInternet:
    case AdActionResultType::NotAvailable:
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdShowFailed(record);
        break;
    case AdActionResultType::Error:
        // No close follows a display failure: this is the request's last answer.
        _isShowing = false;
        // Runs after `_isShowing` is cleared, so a callback that asks for the next ad no longer
        // finds this one showing. It also runs before analytics and the listeners get the failure.
        AnswerStoredCallback(AdActionResultType::Error);
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdShowFailed(record);
        break;
    // Unknown and Skip are logged and passed on without an analytics call.
    default:
        break;
    }
    _onAdOpened.Invoke(record);
}

void AdvertisingControllerBase::ServiceOnImpressionDataReceive(AbstractAdActionParams& record) {
    Info("On " + Text(record.MediationName()) + " ImpressionDataReceive: " +
         fmt::format("AdType = {0}; AdNetworkName = {1}; ", TypeOf(record), Text(record.AdNetworkName())) +
         "AdFormatName = " + Text(record.AdFormatName()));
    // The impression data ends here: it goes to analytics and no controller event is raised for
    // it.
    if (AnalyticsAdsService) AnalyticsAdsService->SendAdImpressionReceived(record);
}

void AdvertisingControllerBase::ServiceOnAdClick(AbstractAdActionParams& record) {
    Info(fmt::format("On {0} AdClick: AdType = {1}; ", Text(record.MediationName()), TypeOf(record)) +
         "AdNetworkName = " + Text(record.AdNetworkName()) + "; Placement = " + _advertisingPlacement);
    if (AnalyticsAdsService) AnalyticsAdsService->SendAdClicked(record);
    _onAdClick.Invoke(record);
}

void AdvertisingControllerBase::ServiceOnAdFullyWatch(AbstractAdActionParams& record) {
    Info(fmt::format("On {0} Ads Fully Watched: AdType = {1}; ", Text(record.MediationName()),
                     TypeOf(record)) +
         "AdNetworkName = " + Text(record.AdNetworkName()) + "; Placement = " + _advertisingPlacement);
    if (AnalyticsAdsService) AnalyticsAdsService->SendAdFullyWatched(record);
    // A full watch does not answer the stored callback; that waits for the close and its result.
    _onAdsFullyWatch.Invoke(record);
}

void AdvertisingControllerBase::ServiceOnAdNeeded(AbstractAdActionParams& record) {
    // Reported to analytics only, with neither a log line nor an event.
    if (AnalyticsAdsService) AnalyticsAdsService->SendAdNeeded(record);
}

void AdvertisingControllerBase::ServiceOnAdClosed(AbstractAdActionParams& record) {
    Info(fmt::format("On {0} AdClosed: AdType = {1}; ", Text(record.MediationName()), TypeOf(record)) +
         fmt::format("AdNetworkName = {0}; Result = {1}; ", Text(record.AdNetworkName()), ResultOf(record)) +
         "Placement = " + _advertisingPlacement + "; " + ErrorText(record));
    // Cleared first, so listeners of the close and the stored callback already see the controller
    // as free.
    _isShowing = false;
    if (AnalyticsAdsService) AnalyticsAdsService->SendAdClosed(record);
    _onAdClosed.Invoke(record);
    // Comes last, so the listeners have handled this close before the callback can start another
    // show. The callback gets the close's own result, for example Skip; after an open that ended
    // in Error it was already used up, and nobody is answered twice.
    AnswerStoredCallback(record.ActionResultType());
}

} // namespace quendel
