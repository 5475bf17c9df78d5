#include "foundation/utilities/json/OutsideJson.h"

#include <string>

nlohmann::ordered_json OutsideJson::Parse(std::string_view text) {
    using Json = nlohmann::ordered_json;
    auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if (depth >= MaxDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw JsonParseError("JSON nested deeper than " + std::to_string(MaxDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw JsonParseError(error.what());
    }
}
