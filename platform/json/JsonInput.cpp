#include "platform/json/JsonInput.h"

#include <fmt/format.h>

namespace pr {

std::optional<nlohmann::json> JsonInput::Parse(std::string_view text, std::string& error) {
    int depth = 0;
    bool tooDeep = false;
    // The callback sees each nesting step before the parser descends.
    auto guard = [&](int level, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (event == nlohmann::json::parse_event_t::object_start ||
            event == nlohmann::json::parse_event_t::array_start) {
            depth = level + 1;
            if (depth > kMaxDepth) tooDeep = true;
        }
        return !tooDeep;
    };
    nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), guard, false);
    if (tooDeep) {
        error = fmt::format("nested deeper than {} levels", kMaxDepth);
        return std::nullopt;
    }
    if (document.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return document;
}

} // namespace pr
