#pragma once

#include "gameplay/levels/LevelTemplate.h"

#include <string>
#include <vector>

namespace level_tool_tests {

/// A pin of a fixture board and its cell.
struct PinAt {
    std::string Id;
    int Column = 0;
    int Row = 0;
};

/// A rope of a fixture board: its chain of pins; each element's length is the distance of its
/// pins times `LengthShare` (1: laid taut).
struct RopeThrough {
    std::vector<std::string> Chain;
    float LengthShare = 1;
};

/// A board of half-unit cells with its pivot at the origin, the pins movable unless listed in
/// `statics`, each rope laid over the ropes listed before it.
LevelTemplate Board(int columns, int rows, const std::vector<PinAt>& pins,
                    const std::vector<RopeThrough>& ropes, const std::vector<PinAt>& statics = {});

PinTemplate& PinOf(LevelTemplate& level, const std::string& id);

} // namespace level_tool_tests
