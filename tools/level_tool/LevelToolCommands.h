#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

struct ColorSchemesSettings;
struct LevelTemplate;

/// The level tool's commands over level files given by path: each writes one progress line per
/// level to `out` (and the level's errors to `err`) and answers the process's exit code.
class LevelToolCommands {
public:
    /// `configDir` holds the colour schemes whose figures the levels name.
    explicit LevelToolCommands(std::filesystem::path configDir) : _configDir(std::move(configDir)) {}

    /// Reads and checks every level; 0 when all are valid, else 1.
    int Validate(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err) const;
    /// Settles the ropes of every valid level and writes their particle state into its file;
    /// 0 when every level was baked and settled, else 1.
    int Bake(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err) const;
    /// Plays every valid level's solution through the game on a headless engine; 0 when every
    /// level has a solution and it wins, else 1.
    int Verify(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err) const;

private:
    /// Handles one level (null when it was refused) and says whether it went well.
    using LevelStep = std::function<bool(const std::filesystem::path& file, const LevelTemplate* level,
                                         const ColorSchemesSettings& settings)>;
    /// Loads the colour schemes, reads each level and hands it to `step`; 0 when every step went well.
    int ForEachLevel(const std::vector<std::filesystem::path>& files, std::ostream& err,
                     const LevelStep& step) const;

    std::filesystem::path _configDir;
};
