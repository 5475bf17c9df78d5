#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

/// The level tool's commands that make content: solving, rating, generating and arranging level
/// files. Each writes one progress line per level (and per generated candidate) to `out`, errors
/// to `err`, and answers the process's exit code.
class ContentCommands {
public:
    explicit ContentCommands(std::filesystem::path configDir) : _configDir(std::move(configDir)) {}

    /// Solves every level on its board model and stores the solution in its file; 0 when all
    /// were solved, else 1 (a level that is not solved keeps its file as it was).
    int Solve(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err) const;
    /// Generates one level of difficulty step `step` into each file (the i-th from seed + i), its
    /// ropes laid one over another, its solution and its time stored and its rating kept; a board
    /// another level of the folder (or an earlier file of the list) already has is refused and the
    /// next candidate tried. `jobs` levels are made at once. 0 when every file got its level, else 1.
    int Generate(int step, std::uint64_t seed, const std::vector<std::filesystem::path>& files,
                 std::ostream& out, std::ostream& err, int jobs = 1) const;
    /// Solves each level, stores its shortest solution and its time by the rating rule, and keeps
    /// its rating; 0 when every level was solved and written, else 1.
    int Rate(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err) const;

    /// Candidates tried for one generated level before the step gives up.
    static constexpr int MaxAttempts = 400;

private:
    std::filesystem::path _configDir;
};
