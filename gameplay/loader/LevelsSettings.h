#pragma once

#include "gameplay/loader/LevelDifficultyType.h"
#include "platform/assets/AssetReference.h"

#include <vector>

/// One level of a level list: its template in the asset store and how hard it is.
struct LevelsParams {
    pr::AssetReference Level;
    LevelDifficultyType Difficulty = LevelDifficultyType::Regular;
};

/// A level set: the tutorial levels, played once, then the main levels, repeated in a cycle.
class LevelsSettings {
public:
    std::vector<LevelsParams> TutorialLevels;
    std::vector<LevelsParams> MainLevels;

    /// The entry of a level number: levels 1 to T are the T tutorials in order, every later level
    /// is a main level, the main list starting again from its first entry after its last. None for
    /// numbers below 1 and when the list the number falls into is empty.
    const LevelsParams* GetLevelParams(int levelNumber) const;
    LevelsParams* GetLevelParams(int levelNumber);
};
