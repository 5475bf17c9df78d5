#pragma once

#include "gameplay/loader/LevelsSettings.h"
#include "gameplay/loader/ValueByLevelNumberConfigDifficultyType.h"

#include <memory>

/// Takes the difficulty of a level from its own level set, whichever set is being played.
class LevelDifficultyConfig : public ValueByLevelNumberConfigDifficultyType {
public:
    explicit LevelDifficultyConfig(std::shared_ptr<const LevelsSettings> levelsSettings)
        : _levelsSettings(std::move(levelsSettings)) {}

    /// The entry's difficulty; `Regular` for a number the set has no entry for.
    LevelDifficultyType GetValueByLevelNumber(int levelNumber) const override;

private:
    std::shared_ptr<const LevelsSettings> _levelsSettings;
};
