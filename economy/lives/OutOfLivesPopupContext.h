#pragma once

#include <cstdint>
#include <string>

/// What the out-of-lives popup is opened with.
struct OutOfLivesPopupContext {
    std::int32_t RefillCostInCoins = 0;
    std::uint32_t RefillLivesPerAds = 0;
    /// Whether the rewarded-ad refill is offered; off until the ad placements are configured.
    bool IsEnabledAdsRewardedRefill = false;
    std::string AdsPlacementRewardedRefill = "life_recovery";
};
