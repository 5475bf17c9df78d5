/*
 * Turns each module call into its event, adjusting the record or the module's state on the way.
 * The creative id travels from a response to the next show attempt, and the watch flag travels
 * from opening through the full watch to closing, where it decides the result.
 */
#include "sdk/ads/EventAdsImplementor.h"

#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/utilities/CoroutineRunner.h"

#include <algorithm>
#include <cctype>

namespace quendel {

// Empty text counts as blank. The unsigned char parameter matters, because isspace is undefined
// for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void EventAdsImplementor::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    _coroutineRunner = locator.Resolve<ICoroutineRunner>();
}

void EventAdsImplementor::Invoke_OnImpressionDataReceive(AdRecord record) {
    _onImpressionDataReceive.Invoke(*record);
}
void EventAdsImplementor::Invoke_OnAdRequested(AdRecord record) { _onAdRequested.Invoke(*record); }

void EventAdsImplementor::Invoke_OnAdRespond(AdRecord record) {
    // Stored for failed responses too: a record without a creative id resets the stored one to
    // empty.
    lastLoadedCreativeId = record->CreativeId().value_or("");
    _onAdRespond.Invoke(*record);
}

void EventAdsImplementor::Invoke_OnAdTryShow(AdRecord record) {
    record->SetCreativeId(lastLoadedCreativeId);
    _onAdTryShow.Invoke(*record);
}

void EventAdsImplementor::Invoke_OnAdShow(AdRecord record) { RaiseOpened(*record); }

void EventAdsImplementor::RaiseOpened(AbstractAdActionParams& record) {
    // A new showing starts unwatched, so an earlier reward cannot count for it.
    isFullyWatched = false;
    _onAdOpened.Invoke(record);
}

void EventAdsImplementor::Invoke_OnAdHide(AdRecord record) { RaiseClosed(*record); }

void EventAdsImplementor::RaiseClosed(AbstractAdActionParams& record) {
    // Only a rewarded video can end as Skip: closed unwatched it gives Skip, while an interstitial
    // closed the same way gives Success.
    record.SetActionResultType(isFullyWatched || GetAdType() != AdType::RewardedVideo
                                   ? AdActionResultType::Success
                                   : AdActionResultType::Skip);
    _onAdClosed.Invoke(record);
    isFullyWatched = false;
}

void EventAdsImplementor::Invoke_OnAdClick(AdRecord record) { _onAdClick.Invoke(*record); }

void EventAdsImplementor::Invoke_OnAdFullyWatch(AdRecord record) {
    isFullyWatched = true;
    _onAdFullyWatch.Invoke(*record);
}

void EventAdsImplementor::Invoke_OnAdNeeded(AdRecord record) { _onAdNeeded.Invoke(*record); }

} // namespace quendel
