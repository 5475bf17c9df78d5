/*
 * Reads a level's difficulty from its set, falling back to `Regular` without a set or entry.
 */
#include "gameplay/loader/LevelDifficultyConfig.h"

LevelDifficultyType LevelDifficultyConfig::GetValueByLevelNumber(int levelNumber) const {
    const LevelsParams* entry = _levelsSettings ? _levelsSettings->GetLevelParams(levelNumber) : nullptr;
    return entry ? entry->Difficulty : LevelDifficultyType::Regular;
}
