#pragma once

#include "gameplay/levels/LevelTemplate.h"
#include "tools/level_tool/LevelSolver.h"

#include <array>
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
        /// On a composed board: the second part is the first mirrored top to bottom.
        bool Mirrored = false;
        /// A composed board: the steps whose levels are put onto it (-1: none), one above the
        /// other and the third below them, instead of laying ropes across the whole board.
        std::array<int, 3> Parts{-1, -1, -1};
        int MinMoves = 1;
        int MaxMoves = 1;
        /// The level teaches the move: its one-move solution is its tutorial pin and slot.
        bool Tutorial = false;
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

    /// Why a board may not be used although it passes (e.g. another level has it), or empty.
    using Refusal = std::function<std::string(const LevelTemplate&)>;

    /// A kept level and the search that solved it.
    struct Generated {
        LevelTemplate Level;
        LevelSolver::Result Search;
        /// The candidate it was made from.
        int Attempt = 0;
        /// Each rope's layer in the laying that was kept (higher lies on top).
        std::vector<int> RopeLayers;
    };

    /// The first candidate from `seed`, from attempt `firstAttempt` on, that passes and that
    /// `refuse` (when given) does not refuse, with its solution and its time by the rating rule;
    /// none when the attempts up to `maxAttempts` all failed.
    std::optional<Generated> Generate(std::uint64_t seed, int maxAttempts, const Progress& progress,
                                      const Refusal& refuse = {}, int firstAttempt = 0) const;

    /// One candidate of attempt `attempt` (no layering of its ropes, no solution yet), or none when
    /// its ropes could not be laid tangled.
    std::optional<LevelTemplate> MakeCandidate(std::uint64_t seed, int attempt) const;

    /// Why a candidate is refused, or empty when it passes; `solved` receives the solver's answer.
    std::string Judge(const LevelTemplate& candidate, LevelSolver::Result& solved) const;

private:
    struct Composed {
        LevelTemplate Level;
        std::vector<int> RopeLayers;
    };
    /// A board made of the step's parts, each generated from its own seed; none when a part fails.
    std::optional<Composed> Compose(std::uint64_t seed, int attempt) const;

    Step _step;
    std::vector<std::string> _figures;
};
