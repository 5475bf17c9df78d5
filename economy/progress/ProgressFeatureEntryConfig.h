#pragma once

#include <cstdint>
#include <string>

/// One game feature announced when a level is reached.
struct ProgressFeatureEntryConfig {
    std::string FeatureId;
    /// The feature unlocks at the level after this one.
    std::int32_t AvailableAfterLevelNumber = 0;
    /// Sprite names: the progress bar's icon and the unlock popup's icon.
    std::string IconSmall;
    std::string IconBig;
};
