#pragma once

#include "gameplay/loader/LevelDifficultyType.h"
#include "gameplay/loader/ValueByLevelNumberConfigDifficultyType.h"

#include <cstdint>
#include <memory>

/// The level-progress section of the economy's configuration.
struct ProgressLevelConfig {
    /// At start a saved level below this is started at once; from it on the main screen opens.
    std::int32_t ShowMainScreenOnAppStartFromLeveNumber = 3;
    /// The completed level from which the win flow goes to the meta locations.
    std::int32_t ShowMainScreenAfterWinFromCompletedLeveNumber = 5;
    /// Where the difficulty of a level comes from; none makes every level regular.
    std::shared_ptr<const ValueByLevelNumberConfigDifficultyType> LevelDifficultyConfig;

    LevelDifficultyType GetLevelDifficultyType(int levelNumber) const {
        return LevelDifficultyConfig ? LevelDifficultyConfig->GetValueByLevelNumber(levelNumber)
                                     : LevelDifficultyType::Regular;
    }
};
