#pragma once

#include "economy/boosters/BoosterEntryConfig.h"

#include <cstdint>
#include <vector>

/// The boosters section of the economy's configuration.
struct BoostersConfig {
    /// Screens show booster content from this level on.
    std::int32_t MinLevelNumberToShowBoostersContent = 2;
    /// The boosters in display order.
    std::vector<BoosterEntryConfig> BoostersList;
};
