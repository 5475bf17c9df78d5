#pragma once

#include "sdk/analytics/ads/AbstractAnalyticsAds.h"

#include <optional>
#include <string>

namespace quendel {

/// The attribution providers' ad adapter base: the 5th and 10th fully watched rewarded video
/// ("af_ad_reward5", "af_ad_reward10") and the 5th, 10th and 15th interstitial
/// ("af_ad_interstitial5", ...) as events without properties.
class AttributionAnalyticsAds : public AbstractAnalyticsAds {
public:
    static constexpr std::int32_t MaxInterstitialsCount = 15;
    static constexpr std::int32_t MaxRewardedVideosCount = 10;

    /// `owner` names the adapter in its warnings; it must outlive the adapter (a literal does).
    AttributionAnalyticsAds(IAnalyticsAdsService& analyticsAdsService, IAnalytics& analytics,
                            const char* owner)
        : AbstractAnalyticsAds(analyticsAdsService, analytics), _owner(owner) {}

    void SendAdFullyWatched(const IAdActionParams& params) override;

    /// The milestone event of this view, none between milestones.
    static std::optional<std::string> MilestoneEventName(AdType adType, std::int32_t fullViews);

private:
    const char* _owner;
};

} // namespace quendel
