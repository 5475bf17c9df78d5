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

namespace {
/// Whether a JSON text could hold a masked name anywhere (a value that contains a mark counts too).
bool MayHoldSecretName(std::string_view json) { return Journal::IsSecretName(json); }
bool IsObjectText(std::string_view json) {
    return json.size() >= 2 && json.front() == '{' && json.back() == '}' &&
           json.find_first_of("\n\r") == std::string_view::npos;
}
} // namespace

bool Journal::IsSecretName(std::string_view name) {
    static constexpr std::array<std::string_view, 11> kMarks{
        "key",           "token",    "secret",    "password",     "userid", "deviceid",
        "advertisingid", "tcstring", "tcfstring", "addtlconsent", "appid"};
    // Lower case, and separators do not hide a mark: "api_key" and "customer_user_id" are masked too.
    // Folded on the stack: every argument of every journal line passes here.
    std::array<char, 96> buffer{};
    std::string longer;
    char* folded = buffer.data();
    if (name.size() > buffer.size()) {
        longer.resize(name.size());
        folded = longer.data();
    }
    size_t length = 0;
    for (char c : name)
        if (c != '_' && c != '-')
            folded[length++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const std::string_view text(folded, length);
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [&](std::string_view mark) { return text.find(mark) != std::string_view::npos; });
}

std::string Journal::Masked(std::string_view value) { return value.empty() ? "not set" : "set"; }

void Journal::Write(std::string_view call, nlohmann::json arguments) {
    MaskSecrets(arguments);
    WriteLine(call, arguments, {}, {});
}

void Journal::Write(std::string_view call, nlohmann::json arguments, std::string_view name,
                    std::string_view json) {
    MaskSecrets(arguments);
    // The callers' texts come from the SDK's own JSON writer; one that is plainly no object, or that
    // may hold a masked name, takes the parsing road.
    if (IsObjectText(json) && !MayHoldSecretName(json)) {
        WriteLine(call, arguments, name, json);
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        arguments[std::string(name) + "Text"] = std::string(json);
    } else {
        MaskSecrets(parsed);
        arguments[std::string(name)] = std::move(parsed);
    }
    WriteLine(call, arguments, {}, {});
}

void Journal::WriteLine(std::string_view call, const nlohmann::json& arguments, std::string_view name,
                        std::string_view json) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    std::string args = arguments.dump();
    // A checked JSON text joins the arguments as it is, as their last member.
    if (!name.empty() && args.size() >= 2) {
        args.pop_back();
        if (args.size() > 1) args += ',';
        args += nlohmann::json(name).dump() + ':' + std::string(json) + '}';
    }
    // The line is put together as text: {time, call, args} in that order, each member dumped once.
    const std::string text =
        fmt::format(R"({{"time":"{:%FT%TZ}","call":{},"args":{}}})", now, nlohmann::json(call).dump(), args);
    std::lock_guard lock(_mutex);
    _lines.push_back(text);
    if (_file.empty()) return;
    if (!_out.is_open()) _out.open(_file, std::ios::app);
    // Flushed per line, so a reader (a test, a person) and a crash see every call so far.
    _out << text << '\n';
    _out.flush();
    if (!_out) {
        Log::Warning(fmt::format("The journal {} cannot be written", _file.string()));
        _out.close();
        _out.clear();
    }
}

std::vector<std::string> Journal::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

} // namespace pr::clients
