/*
 * Reads the default configuration values from JSON text into a list of pairs and hands them out as
 * a map. A document of the wrong shape gives null, while a single bad entry is logged and skipped.
 */
#include "sdk/core/remote_config/RemoteConfigDefaults.h"

#include "platform/json/JsonInput.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

std::map<std::string, std::string> RemoteConfigDefaults::GetDefaults() const {
    std::map<std::string, std::string> defaults;
    // For a repeated key the last pair in the list wins.
    for (const KeyValue& pair : _pairs)
        defaults[pair.Key] = pair.Value;
    return defaults;
}

std::unique_ptr<RemoteConfigDefaults> RemoteConfigDefaults::FromJsonText(const std::string& text) {
    std::string error;
    auto documentRead = pr::JsonInput::Parse(text);
    error = documentRead.Error;
    std::optional<nlohmann::json> document = std::move(documentRead.Value);
    // The order matters: indexing by name is valid only on an object, so an array at the top must
    // be turned away first. A missing "_pairs" reads as null and fails the array test. An empty
    // list passes and gives an empty set.
    if (!document || !document->is_object() || !(*document)["_pairs"].is_array()) {
        Quendel::Logger().LogError(
            fmt::format("{}: no \"_pairs\" list ({})", FileName, error.empty() ? "wrong shape" : error));
        return nullptr;
    }
    auto defaults = std::make_unique<RemoteConfigDefaults>();
    const nlohmann::json& pairs = (*document)["_pairs"];
    for (size_t index = 0; index < pairs.size(); ++index) {
        const nlohmann::json& pair = pairs[index];
        // The null default makes an absent Key or Value fail the text test instead of throwing;
        // numbers are not converted to text.
        if (pair.is_object() && pair.value("Key", nlohmann::json()).is_string() &&
            pair.value("Value", nlohmann::json()).is_string())
            defaults->_pairs.push_back({pair["Key"].get<std::string>(), pair["Value"].get<std::string>()});
        else
            Quendel::Logger().LogError(
                fmt::format("{}: _pairs[{}] should hold a text Key and a text Value, not {}; it is skipped",
                            FileName, index, pair.dump()));
    }
    return defaults;
}

} // namespace quendel
