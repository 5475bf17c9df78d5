#include "foundation/utilities/json/OutsideJson.h"

#include <string>

namespace {
template <class Json> Json ParseLimited(std::string_view text) {
    auto limitDepth = [](int depth, typename Json::parse_event_t event, Json&) {
        if (depth >= OutsideJson::MaxDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw JsonParseError("JSON nested deeper than " + std::to_string(OutsideJson::MaxDepth) +
                                 " levels");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const typename Json::exception& error) {
        throw JsonParseError(error.what());
    }
}
} // namespace

nlohmann::ordered_json OutsideJson::Parse(std::string_view text) {
    return ParseLimited<nlohmann::ordered_json>(text);
}

nlohmann::json OutsideJson::ParseRecord(std::string_view text) { return ParseLimited<nlohmann::json>(text); }
