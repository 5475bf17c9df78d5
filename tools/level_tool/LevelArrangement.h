#pragma once

#include <string>
#include <vector>

/// The play order of a set's main levels from their ratings: rising by rating, each mechanic
/// first met on a level that uses it alone (that level is brought forward), and in every group of
/// five that introduces nothing the easiest level moved to the group's end, a rest after four.
class LevelArrangement {
public:
    struct Level {
        std::string File;
        double Rating = 0;
        std::vector<std::string> Mechanics;
    };

    static constexpr int BlockSize = 20;
    static constexpr int GroupSize = 5;

    /// The order of the "default" set.
    static std::vector<Level> Default(std::vector<Level> levels);
    /// The order of the "ad_flow" set from the default order: its first `BlockSize / 2` levels
    /// climb twice as fast (every other level of the first block), the levels skipped follow
    /// as a rest, and from the second block on it is the default order.
    static std::vector<Level> AdFlow(const std::vector<Level>& defaultOrder);

    /// Where each mechanic is first met in `order`, and whether that level uses it alone.
    struct Introduction {
        std::string Mechanic;
        int Position = -1;
        bool Alone = false;
    };
    static std::vector<Introduction> Introductions(const std::vector<Level>& order);
};
