/*
 * Turns a finished play's result into one line of text, with the detail added after a colon only
 * when there is one.
 */
#include "gameplay/autoplay/SolutionOutcome.h"

#include <fmt/format.h>

const char* SolutionOutcome::Name(SolutionResult result) {
    switch (result) {
    case SolutionResult::Won:
        return "won";
    case SolutionResult::Lost:
        return "lost";
    case SolutionResult::Stuck:
        return "stuck";
    }
    // Reached only when the value is none of the enumerators.
    return "stuck";
}

std::string SolutionOutcome::Describe() const {
    std::string text =
        fmt::format("{}, {} {}, {:.1f} s", Name(Result), Moves, Moves == 1 ? "move" : "moves", Seconds);
    if (!Detail.empty()) text += ": " + Detail;
    return text;
}
