#pragma once

#include <string>

/// How a played solution ended.
enum class SolutionResult {
    /// The level reported its win.
    Won,
    /// The level reported a loss (its time ran out).
    Lost,
    /// A move could not be made, the board never came to rest, or the board was not cleared.
    Stuck,
};

/// The end of one played solution: the result, the moves made in full, the game time taken and,
/// when not won, what went wrong.
struct SolutionOutcome {
    SolutionResult Result = SolutionResult::Stuck;
    int Moves = 0;
    double Seconds = 0;
    std::string Detail;

    /// "won", "lost" or "stuck".
    static const char* Name(SolutionResult result);
    /// E.g. "won, 3 moves, 12.4 s" or "stuck, 1 moves, 2.0 s: pin a3 did not lift at (0, 2)".
    std::string Describe() const;
};
