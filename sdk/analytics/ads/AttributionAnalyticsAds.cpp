/*
 * Turns a fully watched ad into a milestone event when the service's count for that ad kind lands
 * on a milestone. The count is read from the service and not kept here, so the result depends on
 * what the service holds when the report arrives.
 */
#include "sdk/analytics/ads/AttributionAnalyticsAds.h"

#include "sdk/ads/AdNames.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/IAnalyticsAdsService.h"
#include "sdk/analytics/ads/AnalyticsAdsService.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

std::optional<std::string> AttributionAnalyticsAds::MilestoneEventName(AdType adType,
                                                                       std::int32_t fullViews) {
    const bool rewarded = adType == AdType::RewardedVideo;
    const std::int32_t max = rewarded ? MaxRewardedVideosCount : MaxInterstitialsCount;
    // Zero needs its own test, as 0 % 5 is 0 too. A count of 10 passes for both kinds, 15 only for
    // interstitials, and 12 for neither.
    if (fullViews <= 0 || fullViews > max || fullViews % 5 != 0) return std::nullopt;
    return (rewarded ? "af_ad_reward" : "af_ad_interstitial") + std::to_string(fullViews);
}

void AttributionAnalyticsAds::SendAdFullyWatched(const IAdActionParams& params) {
    const AdType type = params.GetAdType();
    // The name builder treats any kind but rewarded video as an interstitial, so other kinds must
    // stop here.
    if (type != AdType::RewardedVideo && type != AdType::Interstitial) {
        Quendel::Logger().LogWarning(
            fmt::format("{}: Not supported AdType ({})", _owner, AdTypeToString(type)));
        return;
    }
    if (const auto name = MilestoneEventName(type, analyticsAdsService.GetFullViewsCount(type)))
        analytics.SendEvent(*name, nullptr);
}

} // namespace quendel
