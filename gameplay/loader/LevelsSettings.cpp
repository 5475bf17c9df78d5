/*
 * Maps a one-based level number to an entry, through the tutorials first and then round the main
 * list.
 */
#include "gameplay/loader/LevelsSettings.h"

#include <cstdint>

const LevelsParams* LevelsSettings::GetLevelParams(int levelNumber) const {
    if (levelNumber < 1) return nullptr;
    const auto index = static_cast<std::int64_t>(levelNumber) - 1;
    const auto tutorials = static_cast<std::int64_t>(TutorialLevels.size());
    if (index < tutorials) return &TutorialLevels[static_cast<size_t>(index)];
    if (MainLevels.empty()) return nullptr;
    const auto mains = static_cast<std::int64_t>(MainLevels.size());
    // With 2 tutorials and 3 main levels, level 6 has index 5, and (5 - 2) % 3 = 0 gives the first
    // main level again.
    return &MainLevels[static_cast<size_t>((index - tutorials) % mains)];
}

LevelsParams* LevelsSettings::GetLevelParams(int levelNumber) {
    return const_cast<LevelsParams*>(static_cast<const LevelsSettings&>(*this).GetLevelParams(levelNumber));
}
