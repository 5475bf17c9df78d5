#pragma once

#include "gameplay/autoplay/SolutionOutcome.h"
#include "gameplay/levels/ColorSchemesSettings.h"

#include <filesystem>

/// Plays a level file's stored solution on a headless engine on the manual clock, through the
/// game's own road: the game scene loads the file as the only level of a level set, and the
/// solution player drags the pins with the injected pointer.
class LevelReplay {
public:
    /// The outcome of the file's solution; a file the game cannot load is stuck with the reason.
    static SolutionOutcome Play(const std::filesystem::path& file, const ColorSchemesSettings& colorSchemes);
};
