/*
 * Runs the tool's commands over a list of level files, printing a line for each and returning 0
 * when all succeed, otherwise 1. A shared loop loads the settings and reads every level, and each
 * command hands it a step that does the work for one file and tells whether it succeeded.
 */
#include "tools/level_tool/LevelToolCommands.h"

#include "tools/level_tool/LevelBaker.h"
#include "tools/level_tool/LevelFiles.h"
#include "tools/level_tool/LevelReplay.h"

#include <fmt/format.h>

#include <optional>
#include <ostream>

int LevelToolCommands::ForEachLevel(const std::vector<std::filesystem::path>& files, std::ostream& err,
                                    const LevelStep& step) const {
    std::optional<ColorSchemesSettings> settings = LevelFiles::LoadSettings(_configDir, err);
    // Without settings no level can be read, so no step runs at all.
    if (!settings) return 1;
    int failures = 0;
    for (const std::filesystem::path& file : files) {
        std::optional<LevelTemplate> level = LevelFiles::Read(file, *settings, err);
        // The step is called for an unreadable level too, with null, so that it can report the
        // file; the loop then goes on to the next. The pointer is good only during the call.
        failures += step(file, level ? &*level : nullptr, *settings) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

int LevelToolCommands::Validate(const std::vector<std::filesystem::path>& files, std::ostream& out,
                                std::ostream& err) const {
    return ForEachLevel(
        files, err,
        [&out](const std::filesystem::path& file, const LevelTemplate* level, const ColorSchemesSettings&) {
            out << file.string() << (level ? ": valid" : ": refused") << '\n';
            // Being read without refusal is the whole test: the solution is neither looked at nor
            // played.
            return level != nullptr;
        });
}

int LevelToolCommands::Bake(const std::vector<std::filesystem::path>& files, std::ostream& out,
                            std::ostream& err) const {
    return ForEachLevel(files, err,
                        [&out, &err](const std::filesystem::path& file, const LevelTemplate* level,
                                     const ColorSchemesSettings& settings) {
                            if (!level) {
                                out << file.string() << ": refused, not baked\n";
                                return false;
                            }
                            LevelBaker::Result baked = LevelBaker::Bake(*level, settings, file.string());
                            // The result replaces the level in its own file, even when the ropes
                            // have not settled.
                            bool written = LevelFiles::Write(file, baked.Level, err);
                            out << fmt::format("{}: {} {} elements, {} after {:.2f} s\n", file.string(),
                                               written ? "baked" : "not written", baked.Elements,
                                               baked.Settled ? "settled" : "still moving", baked.Seconds);
                            // A level still moving at the end counts as a failure although it was
                            // written, so a return of 1 doesn't mean the files are unchanged.
                            return written && baked.Settled;
                        });
}

int LevelToolCommands::Verify(const std::vector<std::filesystem::path>& files, std::ostream& out,
                              std::ostream& err) const {
    return ForEachLevel(files, err,
                        [&out](const std::filesystem::path& file, const LevelTemplate* level,
                               const ColorSchemesSettings& settings) {
                            if (!level) {
                                out << file.string() << ": refused, not verified\n";
                                return false;
                            }
                            // Checked first, so that a level without stored moves is reported as
                            // such and no engine is started for it.
                            if (level->Solution.empty()) {
                                out << file.string() << ": no solution\n";
                                return false;
                            }
                            // The replay gets the path and loads the file again through the game;
                            // the level read here serves only for the checks above.
                            SolutionOutcome outcome = LevelReplay::Play(file, settings);
                            out << file.string() << ": " << outcome.Describe() << '\n';
                            return outcome.Result == SolutionResult::Won;
                        });
}
