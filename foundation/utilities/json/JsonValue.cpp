/*
 * Reads a JsonValue as a plain number whatever numeric alternative it holds; booleans and texts
 * give no result, as nothing is converted from them.
 */
#include "foundation/utilities/json/JsonValue.h"

#include <limits>

std::optional<std::int64_t> JsonValue::AsInteger() const {
    if (auto* value = As<std::int32_t>()) return *value;
    if (auto* value = As<std::int64_t>()) return *value;
    if (auto* value = As<std::uint64_t>()) {
        if (*value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(*value);
    }
    return std::nullopt;
}

std::optional<double> JsonValue::AsNumber() const {
    if (auto* value = As<float>()) return *value;
    if (auto* value = As<double>()) return *value;
    // Must be tried before AsInteger, which returns nothing for values above the signed range.
    if (auto* value = As<std::uint64_t>()) return static_cast<double>(*value);
    if (auto integer = AsInteger()) return static_cast<double>(*integer);
    return std::nullopt;
}
