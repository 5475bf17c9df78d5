#pragma once

#include "economy/app/BoosterCountConfig.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class AnalyticsWrapperService;
class BoostersService;

/// The grants that rewards and store products make: each grants first, then reports what it
/// earned through the analytics wrapper. The services are taken from the registry.
class EconomicsUtility {
public:
    static void EarnCoins(std::int64_t coins, std::string_view analyticsPlacement);
    /// Reports the lives held after the grant and the infinity amount, whatever the duration.
    static void EarnLivesInfinity(std::int32_t durationInSec, std::string_view analyticsPlacement);
    /// A booster id that is not configured gets nothing and reports nothing.
    static void EarnBooster(BoostersService& boostersService, AnalyticsWrapperService& analyticsService,
                            const std::string& boosterId, std::uint32_t boosterCount,
                            std::string_view analyticsPlacement);
    /// Each entry in list order; an empty list grants and reports nothing.
    static void EarnBoosters(const std::vector<BoosterCountConfig>& boosters,
                             std::string_view analyticsPlacement);
};
