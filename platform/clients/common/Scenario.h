#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pr::clients {

/// How one scripted call of a stand-in ends.
struct Outcome {
    enum class Kind { Success, Failure, Never, Offline };
    Kind kind = Kind::Success;
    /// Real seconds before the answer.
    double delaySeconds = 0;
    int code = 0;
    std::string message;

    static Outcome Succeed(double delaySeconds = 0) { return {Kind::Success, delaySeconds, 0, {}}; }
    bool Answers() const { return kind != Kind::Never; }
    bool Succeeds() const { return kind == Kind::Success; }
};

/// The scenario file (`--scenario FILE`): one JSON object per client, scripting outcomes. Without a
/// file, or for a client the file leaves out, every call answers promptly and successfully.
class Scenario {
public:
    Scenario() = default;
    explicit Scenario(nlohmann::json document) : _document(std::move(document)) {}
    /// None, with the reason in `error`, for a file that cannot be read or is no JSON object.
    static std::optional<Scenario> Load(const std::filesystem::path& file, std::string& error);

    /// The client's section (null when absent).
    const nlohmann::json& Section(std::string_view client) const;
    /// The outcome of `call` in the client's section; `fallback` when it is not scripted. A value
    /// is a word ("success", "failure", "never", "offline") or an object {"outcome", "delaySeconds",
    /// "code", "message"}; an unreadable one is logged and taken as the fallback.
    Outcome OutcomeOf(std::string_view client, std::string_view call, const Outcome& fallback = {}) const;
    /// A text value of the client's section, or `fallback`.
    std::string Text(std::string_view client, std::string_view key, std::string_view fallback = {}) const;
    /// A number of the client's section, or `fallback`.
    double Number(std::string_view client, std::string_view key, double fallback) const;
    bool Flag(std::string_view client, std::string_view key, bool fallback) const;

private:
    nlohmann::json _document = nlohmann::json::object();
};

} // namespace pr::clients
