#pragma once

#include "gameplay/levels/LevelTemplate.h"
#include "tools/level_tool/BoardModel.h"

#include <vector>

/// Finds a shortest solution of a level on its board model: a breadth-first search over the
/// model's states, each visited once, in a fixed order, so the same level always gives the same
/// answer.
class LevelSolver {
public:
    struct Limits {
        /// States taken off the queue before the search gives up.
        int MaxStates = 400000;
        /// Moves a solution may have.
        int MaxMoves = 14;
    };

    enum class Outcome {
        Solved,
        /// Every state within the move bound was searched and none clears the board.
        Unsolvable,
        /// The state bound was reached first.
        GaveUp
    };

    struct Result {
        Outcome Answer = Outcome::GaveUp;
        std::vector<LevelMove> Moves;
        int StatesSearched = 0;
        /// The mean number of moves the model vouches for in a searched state: how many ways the
        /// player has to go wrong at each step.
        double Branching = 0;
    };

    static Result Solve(const BoardModel& board, Limits limits);
    static Result Solve(const LevelTemplate& level, Limits limits);
};
