#pragma once

#include "gameplay/levels/LevelTemplate.h"
#include "gameplay/loader/LevelDifficultyType.h"

#include <string>
#include <string_view>
#include <vector>

/// What a level asks of the player, measured on the level and its shortest solution.
struct LevelMeasures {
    int Moves = 0;
    /// Mean moves the solver found open in a searched state.
    double Branching = 0;
    int Ropes = 0;
    int Elements = 0;
    /// Pairs of elements of different ropes that cross where they start.
    int Crossings = 0;
    /// Pins restricted by a figure to the slots of that figure.
    int FigurePins = 0;
    int StaticPins = 0;
    int LockedPins = 0;
    int LockedSlots = 0;
    /// Marked pins and slots, which swap their state after each move.
    int MarkedObjects = 0;
    /// The mean drag of a needed move, in cells: what a move takes the finger, beyond picking it.
    double DragCells = 0;
};

/// The one rule from a level to its rating, and from the rating to the badge its level-set entries
/// carry and to its timer (docs/levels.md, "Difficulty").
class LevelRating {
public:
    /// The mechanics a level uses, by name, in a fixed order.
    static std::vector<std::string> Mechanics(const LevelTemplate& level);
    static LevelMeasures Measure(const LevelTemplate& level, double branching);
    static double Rate(const LevelMeasures& measures);
    static LevelDifficultyType Badge(double rating);
    /// The seconds a move may take at this rating: fewer as the level gets harder.
    static float SecondsPerMove(double rating);
    /// The level's time in seconds.
    static float Timer(double rating, int moves);
    /// The time the level gets: by the rule above, but a tutorial keeps its own time for the
    /// player to read the hint.
    static float TimeOf(const LevelTemplate& level, double rating);

    static constexpr float TutorialSeconds = 60;
    static std::string_view BadgeName(LevelDifficultyType badge);

    /// Ratings from which the badges start.
    static constexpr double HardFrom = 50;
    static constexpr double VeryHardFrom = 85;
};
