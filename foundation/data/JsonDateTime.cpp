#include "foundation/data/JsonDateTime.h"

#include <nlohmann/json.hpp>

std::optional<JsonDateTime> JsonDateTime::FromJson(std::string_view text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    const auto value = parsed.find("value");
    if (value == parsed.end() || !value->is_number_integer()) return std::nullopt;
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    return JsonDateTime{value->get<std::int64_t>()};
}

pr::DateTime JsonDateTime::ToLocal(const pr::Calendar& calendar) const {
    return calendar.ToLocal(pr::DateTime::FromFileTime(value));
}
