#pragma once

#include "foundation/utilities/save/SaveDataVersioned.h"
#include "platform/datetime/DateTime.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The stored form of a record: one JSON object without white space, the fields in declaration order
/// (a reactive value as {"Value": v}, the map as an object), then "Version", then "SaveKey".
class SaveDataJson final {
public:
    using Json = nlohmann::ordered_json;
    /// Turns a stored date-time into the device's local reading of the same instant.
    using ToLocalTime = std::function<pr::DateTime(const pr::DateTime&)>;

    /// A date-time is written as `toLocalTime` reads it (when given), so the text carries the offset
    /// the device has at that instant rather than the one the value was computed with.
    static Json ToJson(SaveDataVersioned& data, const ToLocalTime& toLocalTime = {});
    static std::string Write(SaveDataVersioned& data, const ToLocalTime& toLocalTime = {});

    /// Sets every field that `object` mentions with a value of the right type; members the record
    /// does not have are ignored, fields the object does not mention keep their values. Answers the
    /// members whose stored values were refused (they keep their values too).
    static std::vector<std::string> Populate(SaveDataVersioned& data, const Json& object,
                                             const ToLocalTime& toLocalTime);

    /// The text parsed as a JSON object; none when it is not one.
    static std::optional<Json> ParseObject(std::string_view text);
    /// A member read as text: none when absent, null or not a text.
    static std::optional<std::string> ReadText(const Json& object, std::string_view name);
    /// Compact text of a JSON value; invalid UTF-8 is replaced rather than refused.
    static std::string Dump(const Json& value);
};
