#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

/// What the level tool keeps beside the level files (`ratings.txt`, JSON, in their folder): for each
/// level file, by name, what its search measured and where it came from. The rest of a level's
/// rating is read from the level itself.
class LevelRatings {
public:
    /// Not a .json file: the game's tests read every .json file of the folder as a level.
    static constexpr const char* FileName = "ratings.txt";

    struct Entry {
        int Moves = 0;
        double Branching = 0;
        int States = 0;
        /// The generator's step and seed, when it made the level.
        std::optional<int> Step;
        std::optional<std::uint64_t> Seed;
        /// The rating at the time it was stored, for readers of the file.
        double Rating = 0;
    };

    /// The ratings kept in `folder`; none kept yet gives an empty store, a damaged file an error.
    static std::optional<LevelRatings> Load(const std::filesystem::path& folder, std::ostream& err);
    bool Save(std::ostream& err) const;

    const Entry* Find(const std::string& levelFile) const;
    void Set(const std::string& levelFile, const Entry& entry) { _entries[levelFile] = entry; }

private:
    std::filesystem::path _file;
    std::map<std::string, Entry> _entries;
};
