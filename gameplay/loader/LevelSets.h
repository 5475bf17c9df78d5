#pragma once

#include "gameplay/loader/LevelDifficultyConfig.h"
#include "gameplay/loader/LevelsSettings.h"
#include "gameplay/loader/RemoteConfigLevelsData.h"

#include <memory>
#include <vector>

/// The level sets as authored: the set the game scene plays until a named set replaces it, the
/// named sets the remote level-set name selects from, and the difficulty of each level number.
/// Sets are shared: the same set may be named and authored at once.
struct LevelSets {
    std::shared_ptr<::LevelsSettings> LevelsSettings;
    std::vector<::RemoteConfigLevelsData> RemoteConfigLevelsData;
    std::shared_ptr<::LevelDifficultyConfig> LevelDifficultyConfig;
};
