#pragma once

#include "economy/progress/ProgressFeatureEntryConfig.h"

#include <vector>

/// The feature-unlock section of the economy's configuration.
struct ProgressFeaturesConfig {
    std::vector<ProgressFeatureEntryConfig> ProgressFeatureList;
};
