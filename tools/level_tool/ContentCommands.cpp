#include "tools/level_tool/ContentCommands.h"

#include "tools/level_tool/LevelFiles.h"
#include "tools/level_tool/LevelGenerator.h"
#include "tools/level_tool/LevelSolver.h"

#include <fmt/format.h>

#include <ostream>

namespace {

std::string Describe(const LevelSolver::Result& result) {
    switch (result.Answer) {
    case LevelSolver::Outcome::Solved:
        return fmt::format("solved in {} moves ({} states)", result.Moves.size(), result.StatesSearched);
    case LevelSolver::Outcome::Unsolvable:
        return fmt::format("unsolvable ({} states)", result.StatesSearched);
    case LevelSolver::Outcome::GaveUp:
        break;
    }
    return fmt::format("not solved within the bounds ({} states)", result.StatesSearched);
}

} // namespace

int ContentCommands::Solve(const std::vector<std::filesystem::path>& files, std::ostream& out,
                           std::ostream& err) const {
    std::optional<ColorSchemesSettings> settings = LevelFiles::LoadSettings(_configDir, err);
    if (!settings) return 1;
    int failures = 0;
    for (const std::filesystem::path& file : files) {
        std::optional<LevelTemplate> level = LevelFiles::Read(file, *settings, err);
        if (!level) {
            out << file.string() << ": refused, not solved\n";
            ++failures;
            continue;
        }
        LevelSolver::Result result = LevelSolver::Solve(*level, {});
        bool stored = false;
        if (result.Answer == LevelSolver::Outcome::Solved) {
            level->Solution = result.Moves;
            stored = LevelFiles::Write(file, *level, err);
        }
        out << file.string() << ": " << Describe(result) << (stored ? ", stored" : "") << '\n';
        failures += stored ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

int ContentCommands::Generate(int step, std::uint64_t seed, const std::vector<std::filesystem::path>& files,
                              std::ostream& out, std::ostream& err) const {
    auto steps = LevelGenerator::Steps();
    if (step < 0 || step >= static_cast<int>(steps.size())) {
        err << fmt::format("step {} is not one of the {} difficulty steps\n", step, steps.size());
        return 1;
    }
    std::optional<ColorSchemesSettings> settings = LevelFiles::LoadSettings(_configDir, err);
    if (!settings) return 1;
    LevelGenerator generator(steps[static_cast<size_t>(step)], LevelFiles::FigureNames(*settings));
    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path& file = files[i];
        std::uint64_t levelSeed = seed + i;
        auto progress = [&](const LevelGenerator::Candidate& candidate) {
            out << fmt::format("{}: step {} seed {} candidate {}: {}\n", file.string(), step, levelSeed,
                               candidate.Attempt, candidate.Verdict);
        };
        std::optional<LevelTemplate> level = generator.Generate(levelSeed, MaxAttempts, progress);
        if (!level) {
            out << fmt::format("{}: no level after {} candidates\n", file.string(), MaxAttempts);
            ++failures;
            continue;
        }
        if (!LevelFiles::Write(file, *level, err)) {
            ++failures;
            continue;
        }
        out << fmt::format("{}: generated, {} ropes, {} moves, {} s\n", file.string(), level->Ropes.size(),
                           level->Solution.size(), level->Time);
    }
    return failures == 0 ? 0 : 1;
}
