#include "platform/clients/common/Journal.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fstream>

namespace pr::clients {

namespace {
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

/// Masks every secret-named member, at any depth.
void MaskSecrets(nlohmann::json& value) {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (Journal::IsSecretName(name) && !member.is_object() && !member.is_array())
                member = Journal::Masked(member.is_string() ? member.get<std::string>() : member.dump());
            else
                MaskSecrets(member);
        }
    } else if (value.is_array()) {
        for (nlohmann::json& element : value)
            MaskSecrets(element);
    }
}
} // namespace

Journal::Journal(std::filesystem::path folder, std::string client) : _client(std::move(client)) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Log::Warning(
            fmt::format("The journal folder {} cannot be made ({}); the {} journal is kept in memory",
                        folder.string(), error.message(), _client));
    else
        _file = folder / (_client + ".jsonl");
}

bool Journal::IsSecretName(std::string_view name) {
    static constexpr std::array kMarks{"key",      "token",         "secret",   "password",     "userid",
                                       "deviceid", "advertisingid", "tcstring", "addtlconsent", "appid"};
    const std::string lowered = Lowered(name);
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [&](const char* mark) { return lowered.find(mark) != std::string::npos; });
}

std::string Journal::Masked(std::string_view value) { return value.empty() ? "not set" : "set"; }

void Journal::Write(std::string_view call, nlohmann::json arguments) {
    MaskSecrets(arguments);
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    nlohmann::ordered_json line;
    line["time"] = fmt::format("{:%FT%TZ}", now);
    line["call"] = call;
    line["args"] = std::move(arguments);
    const std::string text = line.dump();
    std::lock_guard lock(_mutex);
    _lines.push_back(text);
    if (_file.empty()) return;
    std::ofstream out(_file, std::ios::app);
    out << text << '\n';
    if (!out) Log::Warning(fmt::format("The journal {} cannot be written", _file.string()));
}

std::vector<std::string> Journal::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

} // namespace pr::clients
