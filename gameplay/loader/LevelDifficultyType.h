#pragma once

#include <array>
#include <string_view>

/// How hard a level is, as the level list marks it; the level start shows a badge for the hard ones.
enum class LevelDifficultyType { Regular = 0, Hard = 1, VeryHard = 2 };

/// The names level lists write, in the order of the values.
inline constexpr std::array<std::string_view, 3> kLevelDifficultyTypeNames{"Regular", "Hard", "VeryHard"};
