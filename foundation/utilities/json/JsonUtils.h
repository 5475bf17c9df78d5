#pragma once

#include "foundation/utilities/json/OutsideJson.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

/// Arrays of records as JSON: the field-based writer cannot write a bare array, so the array
/// travels in an object with the single member "Items". T is written and read through its
/// nlohmann `to_json` / `from_json`.
class JsonUtils final {
public:
    template <class T> struct Wrapper { std::vector<T> Items; };

    /// {"Items":[...]}, compact, or indented by four spaces with `prettyPrint`.
    template <class T> static std::string ToJson(std::span<const T> array, bool prettyPrint = false) {
        nlohmann::json wrapper = nlohmann::json::object();
        wrapper["Items"] = std::vector<T>(array.begin(), array.end());
        return prettyPrint ? wrapper.dump(4) : wrapper.dump();
    }
    template <class T> static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return ToJson(std::span<const T>(array), prettyPrint);
    }

    /// The "Items" of the text. Throws JsonParseError when the text is no JSON, has no "Items"
    /// array, or an item does not read as a T.
    template <class T> static std::vector<T> FromJson(std::string_view json) {
        const nlohmann::json wrapper = OutsideJson::ParseRecord(json);
        try {
            return wrapper.at("Items").get<std::vector<T>>();
        } catch (const nlohmann::json::exception& error) {
            throw JsonParseError(error.what());
        }
    }
};

} // namespace Utils
