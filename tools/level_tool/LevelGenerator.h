#pragma once

#include "gameplay/levels/LevelTemplate.h"
#include "tools/level_tool/LevelSolver.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Makes levels from a seed and a difficulty step: candidates of the step's size and features,
/// their ropes laid straight in a random order of layers, kept only when every rope starts held by
/// another (or by a static pin) and the solver clears the board within the step's number of moves.
/// The same seed and step give the same level.
class LevelGenerator {
public:
    /// What the levels of one step of difficulty are made of.
    struct Step {
        std::string_view Name;
        int Columns = 3;
        int Rows = 3;
        int MinRopes = 2;
        int MaxRopes = 2;
        /// Elements a rope may have (from 1).
        int MaxElements = 1;
        int StaticPins = 0;
        int LockedSlots = 0;
        int MarkedSlots = 0;
        int MarkedPins = 0;
        int LockedPins = 0;
        /// Pins given a figure, each with slots of that figure to go to.
        int FigurePins = 0;
        int MinMoves = 1;
        int MaxMoves = 1;
        float SecondsPerMove = 10;
        float SpareSeconds = 30;
        /// The level teaches the move: its one-move solution is its tutorial pin and slot.
        bool Tutorial = false;
        /// The difficulty the level sets give its levels.
        std::string_view Difficulty = "Regular";
        int SolverStates = 50000;
    };

    /// The difficulty steps, easiest first.
    static std::span<const Step> Steps();

    /// One candidate's fate, for progress lines.
    struct Candidate {
        int Attempt = 0;
        std::string Verdict;
    };
    using Progress = std::function<void(const Candidate&)>;

    /// `figures`: the figure names (other than "none") levels may use.
    LevelGenerator(const Step& step, std::vector<std::string> figures)
        : _step(step), _figures(std::move(figures)) {}

    /// The first candidate from `seed` that passes, with its solution and time; none when
    /// `maxAttempts` candidates all failed.
    std::optional<LevelTemplate> Generate(std::uint64_t seed, int maxAttempts,
                                          const Progress& progress) const;

    /// One candidate of attempt `attempt` (no layering of its ropes, no solution yet), or none when
    /// its ropes could not be laid tangled.
    std::optional<LevelTemplate> MakeCandidate(std::uint64_t seed, int attempt) const;

    /// Why a candidate is refused, or empty when it passes; `solved` receives the solver's answer.
    std::string Judge(const LevelTemplate& candidate, LevelSolver::Result& solved) const;

    /// The level's time for a solution of that many moves.
    float TimeFor(int moves) const;

private:
    Step _step;
    std::vector<std::string> _figures;
};
