/*
 * Accepts JSON text only when it holds an integer that fits the signed file-time count, and turns
 * that count into local time through the caller's calendar.
 */
#include "foundation/data/JsonDateTime.h"

#include "platform/json/JsonInput.h"

std::optional<JsonDateTime> JsonDateTime::FromJson(std::string_view text) {
    const auto document = pr::JsonInput::Parse(text);
    if (!document || !document.Value->is_object()) return std::nullopt;
    const nlohmann::json& parsed = *document.Value;
    const auto value = parsed.find("value");
    if (value == parsed.end() || !value->is_number_integer()) return std::nullopt;
    // An unsigned value above INT64_MAX, such as 9223372036854775808, would come out negative from
    // the signed read below.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    return JsonDateTime{value->get<std::int64_t>()};
}

pr::DateTime JsonDateTime::ToLocal(const pr::Calendar& calendar) const {
    return calendar.ToLocal(pr::DateTime::FromFileTime(value));
}
