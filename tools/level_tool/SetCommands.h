#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

/// The level tool's commands over a level-sets file (`level_sets.json`, its levels in the
/// `levels` folder beside it, their kept ratings in that folder's `ratings.txt`).
class SetCommands {
public:
    explicit SetCommands(std::filesystem::path configDir) : _configDir(std::move(configDir)) {}

    /// Orders the given main levels by their ratings into the sets "default" and "ad_flow"
    /// (LevelArrangement), with each entry's badge by the rating rule; the tutorials and the rest
    /// of the file stay as they were. 0 when the file was written.
    int Arrange(const std::filesystem::path& setsFile, const std::vector<std::filesystem::path>& mainLevels,
                std::ostream& out, std::ostream& err) const;
    /// Prints each set's levels as a table (rating, badge, moves, mechanics, board, timer, duplicate
    /// class) and what the sets must show; 0 when every check holds.
    int Report(const std::filesystem::path& setsFile, std::ostream& out, std::ostream& err) const;

private:
    std::filesystem::path _configDir;
};
