/*
 * Runs both public readers through one template that differs only in the nlohmann type it builds,
 * turning a failed parse result into a JsonParseError and moving the tree out otherwise.
 */
#include "foundation/utilities/json/OutsideJson.h"

#include "platform/json/JsonInput.h"

namespace {
template <class Json> Json ParseChecked(std::string_view text) {
    auto parsed = pr::JsonInput::Parse<Json>(text);
    if (!parsed) throw JsonParseError(parsed.Error);
    return std::move(*parsed.Value);
}
} // namespace

nlohmann::ordered_json OutsideJson::Parse(std::string_view text) {
    return ParseChecked<nlohmann::ordered_json>(text);
}

nlohmann::json OutsideJson::ParseRecord(std::string_view text) { return ParseChecked<nlohmann::json>(text); }
