#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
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
    /// The same with one more argument `name` that came as JSON text (event properties) from the
    /// SDK's own writer: written as an object, and as it came under `name` + "Text" when it does not
    /// parse. An object text that holds no masked name goes in as it is, without being parsed again.
    void Write(std::string_view call, nlohmann::json arguments, std::string_view name, std::string_view json);
    /// Every line written in this run, oldest first.
    std::vector<std::string> Lines() const;
    const std::filesystem::path& File() const { return _file; }

    /// Whether an argument of this name is masked.
    static bool IsSecretName(std::string_view name);
    /// "set" for a non-empty value, "not set" for an empty one.
    static std::string Masked(std::string_view value);

private:
    void WriteLine(std::string_view call, const nlohmann::json& arguments, std::string_view name,
                   std::string_view json);
    std::filesystem::path _file;
    std::string _client;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    /// Kept open for the run: opening the file for every line would cost more than the line.
    std::ofstream _out;
};

} // namespace pr::clients
