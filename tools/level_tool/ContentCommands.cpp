/*
 * Solves, rates and generates level files in batches, reporting each file's result on `out` and
 * returning 0 when nothing failed, else 1. Settings are loaded first, as reading a level needs
 * them. A file that fails is counted and the batch goes on, while settings or ratings that cannot
 * be loaded end the run at once. Rating and generating both turn a solver result into a ratings
 * entry through the same helper and save the ratings after the last file. Generating also keeps a
 * map of board classes, so that no new level repeats a board already found in the folder.
 */
#include "tools/level_tool/ContentCommands.h"

#include "tools/level_tool/BoardClass.h"
#include "tools/level_tool/LevelFiles.h"
#include "tools/level_tool/LevelGenerator.h"
#include "tools/level_tool/LevelRating.h"
#include "tools/level_tool/LevelRatings.h"
#include "tools/level_tool/LevelReplay.h"
#include "tools/level_tool/LevelSolver.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>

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

/// The board classes of the level files of a folder, by class, naming the file that has it.
std::map<std::string, std::string> ClassesIn(const std::filesystem::path& folder,
                                             const std::vector<std::filesystem::path>& skipped,
                                             const ColorSchemesSettings& settings, std::ostream& err) {
    // Stays empty when the folder does not exist, which means that no board is taken yet.
    std::map<std::string, std::string> classes;
    if (!std::filesystem::is_directory(folder)) return classes;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (LevelFiles::IsLevelFile(entry.path())) files.push_back(entry.path());
    // Directory iteration has no fixed order, and `emplace` keeps the first file of a class.
    // Sorting makes that the same file on each run: if "a" and "b" share a board, "a" is named.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        // Paths are compared in canonical form, so "levels/a" and "./levels/a" count as one file.
        // The weak form also accepts a skipped file that does not exist yet.
        bool skip = std::any_of(skipped.begin(), skipped.end(), [&](const std::filesystem::path& other) {
            return std::filesystem::weakly_canonical(other) == std::filesystem::weakly_canonical(file);
        });
        if (skip) continue;
        if (std::optional<LevelTemplate> level = LevelFiles::Read(file, settings, err))
            classes.emplace(BoardClass::Of(*level), file.filename().string());
    }
    return classes;
}

// `level.Solution` must already hold the moves of `search`, since the move count is taken from the
// level and the rest from the search. Step and seed are left to the caller.
LevelRatings::Entry EntryFor(const LevelTemplate& level, const LevelSolver::Result& search) {
    LevelRatings::Entry entry;
    entry.Moves = static_cast<int>(level.Solution.size());
    entry.Branching = search.Branching;
    entry.States = search.StatesSearched;
    entry.Rating = LevelRating::Rate(LevelRating::Measure(level, search.Branching));
    return entry;
}

} // namespace

// A file is rewritten only when a solution was found. Unsolvable, given up, unreadable and
// unwritable files each add one failure.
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

int ContentCommands::Rate(const std::vector<std::filesystem::path>& files, std::ostream& out,
                          std::ostream& err) const {
    std::optional<ColorSchemesSettings> settings = LevelFiles::LoadSettings(_configDir, err);
    if (!settings) return 1;
    // One store per folder, loaded at its first file and saved once at the end, so files from
    // several folders can be mixed in one call.
    std::map<std::filesystem::path, LevelRatings> stores;
    int failures = 0;
    for (const std::filesystem::path& file : files) {
        // A bare file name has an empty parent path; "." names the current folder instead.
        std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        if (!stores.count(folder)) {
            std::optional<LevelRatings> loaded = LevelRatings::Load(folder, err);
            if (!loaded) return 1;
            stores.emplace(folder, std::move(*loaded));
        }
        LevelRatings& ratings = stores.at(folder);
        std::optional<LevelTemplate> level = LevelFiles::Read(file, *settings, err);
        if (!level) {
            out << file.string() << ": refused, not rated\n";
            ++failures;
            continue;
        }
        LevelSolver::Result search = LevelSolver::Solve(*level, {});
        if (search.Answer != LevelSolver::Outcome::Solved) {
            out << file.string() << ": " << Describe(search) << ", not rated\n";
            ++failures;
            continue;
        }
        // Set before the entry is made, so the rating describes the solution just found and not
        // the one read from the file.
        level->Solution = search.Moves;
        LevelRatings::Entry entry = EntryFor(*level, search);
        // Solving again says nothing about where a level came from, so the step and seed of an
        // earlier entry are carried over.
        if (const LevelRatings::Entry* kept = ratings.Find(file.filename().string())) {
            entry.Step = kept->Step;
            entry.Seed = kept->Seed;
        }
        level->Time = LevelRating::TimeOf(*level, entry.Rating);
        // The entry is set only after this write succeeds; otherwise the ratings would describe a
        // solution and time the file does not hold.
        if (!LevelFiles::Write(file, *level, err)) {
            ++failures;
            continue;
        }
        ratings.Set(file.filename().string(), entry);
        out << fmt::format("{}: {} moves, branching {:.2f}, rating {:.1f}, {}, {} s\n", file.string(),
                           entry.Moves, entry.Branching, entry.Rating,
                           LevelRating::BadgeName(LevelRating::Badge(entry.Rating)), level->Time);
    }
    for (const auto& [folder, ratings] : stores)
        failures += ratings.Save(err) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}

// File `i` is generated from `seed + i`: with seed 100 the third file uses 102. Workers cannot see
// each other's boards, so clashes within the batch are settled afterwards, in one thread.
int ContentCommands::Generate(int step, std::uint64_t seed, const std::vector<std::filesystem::path>& files,
                              std::ostream& out, std::ostream& err, int jobs) const {
    auto steps = LevelGenerator::Steps();
    if (step < 0 || step >= static_cast<int>(steps.size())) {
        err << fmt::format("step {} is not one of the {} difficulty steps\n", step, steps.size());
        return 1;
    }
    // Must come before `files.front()` below, which needs at least one file.
    if (files.empty()) return 0;
    std::optional<ColorSchemesSettings> settings = LevelFiles::LoadSettings(_configDir, err);
    if (!settings) return 1;
    const std::filesystem::path folder =
        files.front().has_parent_path() ? files.front().parent_path() : std::filesystem::path(".");
    std::optional<LevelRatings> ratings = LevelRatings::Load(folder, err);
    if (!ratings) return 1;
    // The files about to be generated are skipped, so their old boards do not block new ones.
    const std::map<std::string, std::string> taken = ClassesIn(folder, files, *settings, err);
    LevelGenerator generator(steps[static_cast<size_t>(step)], LevelFiles::FigureNames(*settings));

    std::mutex printing;
    auto progressOf = [&](size_t i) {
        // `i` is copied because the returned callback outlives this call's parameter. The lock
        // keeps lines from different workers whole.
        return [&, i](const LevelGenerator::Candidate& candidate) {
            std::lock_guard lock(printing);
            out << fmt::format("{}: step {} seed {} candidate {}: {}\n", files[i].string(), step, seed + i,
                               candidate.Attempt, candidate.Verdict)
                << std::flush;
        };
    };
    // An empty string means the board is not taken. The callback keeps a reference to the map, so
    // the map must outlive the `Generate` call using it.
    auto refuseTaken = [&](const std::map<std::string, std::string>& classes) {
        return [&classes](const LevelTemplate& candidate) {
            auto found = classes.find(BoardClass::Of(candidate));
            return found == classes.end() ? std::string() : "the same board as " + found->second;
        };
    };
    // Made in parallel against the folder's other levels...
    std::vector<std::optional<LevelGenerator::Generated>> made(files.size());
    // Each fetch hands out an index once, and each worker writes only its own element of the
    // presized `made`, so no lock is needed. With 3 files and 2 workers, indices 3 and 4 end the
    // loops.
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    // Zero or negative `jobs` still gives one worker.
    for (int worker = 0; worker < std::max(1, jobs); ++worker)
        workers.emplace_back([&] {
            for (size_t i = next++; i < files.size(); i = next++)
                made[i] = generator.Generate(seed + i, MaxAttempts, progressOf(i), refuseTaken(taken));
        });
    for (std::thread& worker : workers)
        worker.join();
    // ...then, in the files' order, each is written and replayed through the game; one whose
    // board an earlier file took, or whose solution does not win in the game, is made again from
    // its next candidate on, so the outcome does not depend on which worker finished first.
    std::map<std::string, std::string> classes = taken;
    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = files[i].filename().string();
        // Needs `made[i]` to hold a candidate, whose attempt number is read before the result
        // replaces it. The new result may be empty, which ends the loop below.
        auto again = [&] {
            made[i] = generator.Generate(seed + i, MaxAttempts, progressOf(i), refuseTaken(classes),
                                         made[i]->Attempt + 1);
        };
        bool written = false;
        while (made[i] && !written) {
            if (classes.count(BoardClass::Of(made[i]->Level))) {
                again();
                continue;
            }
            // Tried under another name first, so a level that fails leaves the file as it was.
            const std::filesystem::path trial = files[i].parent_path() / ("trial_" + name);
            if (!LevelFiles::Write(trial, made[i]->Level, err)) break;
            // Replays from the trial file, so what is tested is the level as written to disk.
            SolutionOutcome replay = LevelReplay::Play(trial, *settings);
            // With an error code, a failed removal does not throw and end the batch.
            std::error_code ignored;
            std::filesystem::remove(trial, ignored);
            if (replay.Result == SolutionResult::Won) {
                written = LevelFiles::Write(files[i], made[i]->Level, err);
                if (!written) break;
            } else {
                out << fmt::format("{}: candidate {} in the game: {}; made again\n", files[i].string(),
                                   made[i]->Attempt, replay.Describe());
                again();
            }
        }
        if (!written) {
            // After a failed write `made[i]` still holds its candidate, so this message appears
            // only when the generator returned none.
            if (!made[i])
                out << fmt::format("{}: no level after {} candidates\n", files[i].string(), MaxAttempts);
            ++failures;
            continue;
        }
        const LevelTemplate& level = made[i]->Level;
        // Recorded only once the file is written, so later files are checked against boards that
        // were really stored.
        classes.emplace(BoardClass::Of(level), name);
        LevelRatings::Entry entry = EntryFor(level, made[i]->Search);
        entry.Step = step;
        entry.Seed = seed + i;
        ratings->Set(name, entry);
        out << fmt::format("{}: generated, {} ropes, {} moves, rating {:.1f}, {} s, won in the game\n",
                           files[i].string(), level.Ropes.size(), level.Solution.size(), entry.Rating,
                           level.Time);
    }
    // Saved even if some files failed, so the levels that were written keep their entries.
    failures += ratings->Save(err) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
