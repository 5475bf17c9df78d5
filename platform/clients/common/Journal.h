#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace pr::clients {

/// What a stand-in was asked, one JSON line per call in <data>/journal/<client>.jsonl: the time,
/// the call and its arguments. Arguments whose names mark them as keys, tokens, identifiers of a
/// person or consent strings are written masked, so no secret reaches the file.
class Journal {
public:
    /// An empty folder keeps the journal in memory only (tests read `Lines`).
    Journal(std::filesystem::path folder, std::string client);

    void Write(std::string_view call, nlohmann::json arguments = nlohmann::json::object());
    /// Every line written in this run, oldest first.
    std::vector<std::string> Lines() const;
    const std::filesystem::path& File() const { return _file; }

    /// Whether an argument of this name is masked.
    static bool IsSecretName(std::string_view name);
    /// "set" for a non-empty value, "not set" for an empty one.
    static std::string Masked(std::string_view value);

private:
    std::filesystem::path _file;
    std::string _client;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace pr::clients
