#pragma once

#include "meta/winstreak/WinStreakProgressionConfig.h"

#include <cstdint>

/// The win-streak section of the economy's configuration.
struct WinStreakConfig {
    bool IsWinStreakFlowEnabled = false;
    /// The event runs while the level to play next is at least this.
    std::int32_t EnableFromLevelNumber = 0;
    std::int32_t ActiveStateDurationInSec = 0;
    std::int32_t InactiveStateDurationInSec = 0;
    WinStreakProgressionConfig ProgressionConfig;
};
