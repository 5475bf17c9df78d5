#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>

namespace pr {

/// Reads the rows of a preference database that cannot be opened for writing (a read-only or full
/// folder, a log file in the way), so what was saved is still read when nothing can be saved.
class SqliteReadOnlyFile {
public:
    /// One stored value: its key, its type number as the store writes it, and the value.
    struct Row {
        std::string key;
        int type = 0;
        std::variant<std::monostate, std::int64_t, double, std::string> value;
    };

    /// Calls `onRow` for every row of `file`; the error text, or empty when every row was read.
    /// Tries the file with its write-ahead log first, then the database file alone (which misses
    /// only what the log held and was never copied into it).
    static std::string ReadRows(const std::filesystem::path& file,
                                const std::function<void(const Row&)>& onRow);
};

} // namespace pr
