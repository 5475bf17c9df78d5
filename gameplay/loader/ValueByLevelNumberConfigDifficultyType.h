#pragma once

#include "gameplay/loader/LevelDifficultyType.h"

/// The difficulty of a level by its number, as the level progress reads it.
class ValueByLevelNumberConfigDifficultyType {
public:
    virtual ~ValueByLevelNumberConfigDifficultyType() = default;
    virtual LevelDifficultyType GetValueByLevelNumber(int levelNumber) const = 0;
};
