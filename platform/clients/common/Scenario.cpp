/*
 * Loads a JSON file of scripted answers and looks values up in it by client and key. Load yields a
 * Scenario only for a readable JSON object, and every lookup then goes through Section, which
 * gives null for a client without one. A missing entry silently yields the caller's fallback,
 * while one of the wrong type is logged as an error before the fallback is used.
 */
#include "platform/clients/common/Scenario.h"

#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace pr::clients {

namespace {
// Section returns a reference, so the null it gives for an absent client must outlive the call;
// the static provides that.
const nlohmann::json& Null() {
    static const nlohmann::json null;
    return null;
}

std::optional<Outcome::Kind> KindOf(const std::string& word) {
    if (word == "success") return Outcome::Kind::Success;
    if (word == "failure") return Outcome::Kind::Failure;
    if (word == "never") return Outcome::Kind::Never;
    if (word == "offline") return Outcome::Kind::Offline;
    return std::nullopt;
}

// One bad member rejects the whole entry, so a half-read outcome is never used. Members left out
// keep their defaults: {"delaySeconds": 2} is a success after two seconds with code 0. Unknown
// member names are ignored.
std::optional<Outcome> ReadOutcome(const nlohmann::json& value) {
    if (value.is_string()) {
        std::optional<Outcome::Kind> kind = KindOf(value.get<std::string>());
        if (!kind) return std::nullopt;
        Outcome outcome;
        outcome.kind = *kind;
        return outcome;
    }
    if (!value.is_object()) return std::nullopt;
    Outcome outcome;
    if (auto kind = value.find("outcome"); kind != value.end()) {
        if (!kind->is_string() || !KindOf(kind->get<std::string>())) return std::nullopt;
        outcome.kind = *KindOf(kind->get<std::string>());
    }
    if (auto delay = value.find("delaySeconds"); delay != value.end()) {
        // Both ends are allowed: 0 and 3600 pass, while -1 or 3601 makes the entry unreadable.
        if (!delay->is_number() || delay->get<double>() < 0 || delay->get<double>() > 3600)
            return std::nullopt;
        outcome.delaySeconds = delay->get<double>();
    }
    if (auto code = value.find("code"); code != value.end()) {
        // A number written with a fraction, even 1.0, is not an integer to the JSON library and is
        // refused.
        if (!code->is_number_integer()) return std::nullopt;
        outcome.code = code->get<int>();
    }
    if (auto message = value.find("message"); message != value.end()) {
        if (!message->is_string()) return std::nullopt;
        outcome.message = message->get<std::string>();
    }
    // Only a failure gets a stock message; the other kinds may keep an empty one.
    if (outcome.kind == Outcome::Kind::Failure && outcome.message.empty())
        outcome.message = "scripted failure";
    return outcome;
}
} // namespace

std::optional<Scenario> Scenario::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = fmt::format("the scenario file {} cannot be read", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string parseError;
    auto documentRead = JsonInput::Parse(text.str());
    parseError = documentRead.Error;
    std::optional<nlohmann::json> document = std::move(documentRead.Value);
    // Text that parses to something else, such as a list, is refused too, because the lookups need
    // named members.
    if (!document || !document->is_object()) {
        error = fmt::format("the scenario file {} is no JSON object ({})", file.string(),
                            document ? "another JSON value" : parseError);
        return std::nullopt;
    }
    return Scenario(std::move(*document));
}

// A section that is not an object counts as absent and is not logged. The returned reference
// points into _document, so it must not be kept longer than this Scenario.
const nlohmann::json& Scenario::Section(std::string_view client) const {
    auto found = _document.find(client);
    return found != _document.end() && found->is_object() ? *found : Null();
}

// A readable entry replaces the fallback as a whole and is not merged with it: with a fallback of
// Succeed(0.05), the entry "success" answers with a delay of 0, not 0.05.
Outcome Scenario::OutcomeOf(std::string_view client, std::string_view call, const Outcome& fallback) const {
    const nlohmann::json& section = Section(client);
    if (!section.is_object()) return fallback;
    auto found = section.find(call);
    if (found == section.end()) return fallback;
    if (std::optional<Outcome> outcome = ReadOutcome(*found)) return *outcome;
    Log::Error(fmt::format("scenario: {}.{} is not an outcome ({}); the call answers as it would without it",
                           client, call, found->dump()));
    return fallback;
}

std::string Scenario::Text(std::string_view client, std::string_view key, std::string_view fallback) const {
    const nlohmann::json& section = Section(client);
    if (!section.is_object()) return std::string(fallback);
    auto found = section.find(key);
    if (found == section.end()) return std::string(fallback);
    if (found->is_string()) return found->get<std::string>();
    Log::Error(fmt::format("scenario: {}.{} should be a text, not {}", client, key, found->dump()));
    return std::string(fallback);
}

double Scenario::Number(std::string_view client, std::string_view key, double fallback) const {
    const nlohmann::json& section = Section(client);
    if (!section.is_object()) return fallback;
    auto found = section.find(key);
    if (found == section.end()) return fallback;
    // Whole numbers and fractions both pass, and no range is checked, so limits are up to the
    // caller.
    if (found->is_number()) return found->get<double>();
    Log::Error(fmt::format("scenario: {}.{} should be a number, not {}", client, key, found->dump()));
    return fallback;
}

bool Scenario::Flag(std::string_view client, std::string_view key, bool fallback) const {
    const nlohmann::json& section = Section(client);
    if (!section.is_object()) return fallback;
    auto found = section.find(key);
    if (found == section.end()) return fallback;
    // Only JSON true and false count; 1 or "true" is logged and gives the fallback.
    if (found->is_boolean()) return found->get<bool>();
    Log::Error(fmt::format("scenario: {}.{} should be true or false, not {}", client, key, found->dump()));
    return fallback;
}

} // namespace pr::clients
