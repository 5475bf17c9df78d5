#pragma once

#include "meta/rewards/BoosterCountConfig.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// The economy's grant operations: each adds to the registered service and reports the earn with its
/// placement. A service that is not registered gets nothing, and that is logged.
class EconomicsUtility {
public:
    static void EarnCoins(std::int32_t coins, std::string_view analyticsPlacement);
    /// Extends a running infinite-lives period, else starts one from now.
    static void EarnLivesInfinity(std::int32_t durationInSec, std::string_view analyticsPlacement);
    /// Grants each entry in order; an entry with no positive count is skipped.
    static void EarnBoosters(const std::vector<BoosterCountConfig>& boosters,
                             std::string_view analyticsPlacement);
};
