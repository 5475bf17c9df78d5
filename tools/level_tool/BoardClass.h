#pragma once

#include "gameplay/levels/LevelTemplate.h"

#include <string>

/// The duplicate class of a level's board: boards equal up to mirroring, rotation, the colours of
/// their ropes (the ropes' order) and the direction each rope is listed in give the same class.
/// The layering of crossing ropes and the stored shapes are not part of it: a board laid again
/// with another rope on top is the same board to a player.
class BoardClass {
public:
    /// A text that two boards share exactly when they are one board: the least, over the eight
    /// turns and mirrors of the grid, of the board's sorted description.
    static std::string Of(const LevelTemplate& level);
    /// A short name of a class for tables: eight hex digits of its text's hash.
    static std::string ShortName(const std::string& boardClass);
};
