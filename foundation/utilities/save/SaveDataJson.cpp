/*
 * Turns a record into its stored JSON text and back, working through the field list that the
 * record supplies. Writing visits each field by its type and builds one object; reading finds each
 * field's member, decodes it and sets the field only once the value has passed its checks. Members
 * that fail are collected by name rather than ending the read, so one bad value does not cost the
 * others. Keys keep their insertion order, so the order of the writes is part of the stored form.
 */
#include "foundation/utilities/save/SaveDataJson.h"

#include "platform/json/JsonInput.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

using Json = SaveDataJson::Json;

constexpr std::string_view ValueMember = "Value";
constexpr std::string_view VersionMember = "Version";
constexpr std::string_view SaveKeyMember = "SaveKey";

// Joins several lambdas into one visitor for std::visit; the guide below lets the compiler deduce
// their types.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

Json EncodeDateTime(const std::optional<pr::DateTime>& value, const SaveDataJson::ToLocalTime& toLocalTime) {
    if (!value) return Json(nullptr);
    return Json(toLocalTime ? toLocalTime(*value).ToIso8601() : value->ToIso8601());
}

Json EncodeField(const SaveField& field, const SaveDataJson::ToLocalTime& toLocalTime) {
    return std::visit(Overloaded{
                          [](ReactivePropertyInt* p) {
                              // A list holding one pair that starts with a string becomes a JSON
                              // object, so 5 is stored as {"Value":5}.
                              return Json{{ValueMember, p->Value()}};
                          },
                          [](ReactivePropertyBool* p) {
                              return Json{{ValueMember, p->Value()}};
                          },
                          [](ReactivePropertyString* p) {
                              // Null marks an unset text and stays distinct from an empty one.
                              return Json{{ValueMember, p->Value() ? Json(*p->Value()) : Json(nullptr)}};
                          },
                          [&](ReactivePropertyDateTimeNullable* p) {
                              return Json{{ValueMember, EncodeDateTime(p->Value(), toLocalTime)}};
                          },
                          [](SaveIntMap* map) {
                              // Unlike the reactive fields, a map has no Value wrapper, so
                              // PopulateMap reads the member directly.
                              Json object = Json::object();
                              for (const auto& [key, count] : *map)
                                  object[key] = count;
                              return object;
                          },
                      },
                      field.Value);
}

std::optional<std::int32_t> DecodeInt(const Json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // Unsigned numbers need a check of their own: 18446744073709551615 read as a signed 64-bit
        // integer is -1, which the range check below would let through.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Whole floats are accepted, so 3.0 gives 3 while 3.5 is refused. NaN fails the first test
        // because it equals nothing, and infinity fails the range. The cast below would be
        // undefined for a value out of range.
        if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// Each decoder answers false when the stored value has the wrong type; the field is then left alone.
bool Decode(ReactivePropertyInt& field, const Json& value, const SaveDataJson::ToLocalTime&) {
    // The unused last parameter gives the decoders one signature, so PopulateReactive can call
    // them alike.
    auto number = DecodeInt(value);
    if (number) field.SetValue(*number);
    return number.has_value();
}

bool Decode(ReactivePropertyBool& field, const Json& value, const SaveDataJson::ToLocalTime&) {
    if (!value.is_boolean()) return false;
    field.SetValue(value.get<bool>());
    return true;
}

bool Decode(ReactivePropertyString& field, const Json& value, const SaveDataJson::ToLocalTime&) {
    if (value.is_null()) {
        field.SetValue(std::nullopt);
        return true;
    }
    if (!value.is_string()) return false;
    field.SetValue(value.get<std::string>());
    return true;
}

bool Decode(ReactivePropertyDateTimeNullable& field, const Json& value,
            const SaveDataJson::ToLocalTime& toLocal) {
    if (value.is_null()) {
        field.SetValue(std::nullopt);
        return true;
    }
    if (!value.is_string()) return false;
    auto parsed = pr::DateTime::ParseIso8601(value.get_ref<const std::string&>());
    if (!parsed) return false;
    field.SetValue(toLocal ? toLocal(*parsed.value) : *parsed.value);
    return true;
}

// A reactive field needs an object with a Value member: {"Value":5} is decoded, while a bare 5 is
// refused. The tests short-circuit, so Decode is not reached when the member is missing.
template <class Reactive>
void PopulateReactive(Reactive& field, std::string_view name, const Json& member,
                      const SaveDataJson::ToLocalTime& toLocal, std::vector<std::string>& refused) {
    auto value = member.is_object() ? member.find(ValueMember) : member.end();
    if (!member.is_object() || value == member.end() || !Decode(field, *value, toLocal)) {
        refused.emplace_back(name);
    }
}

void PopulateMap(SaveIntMap& map, std::string_view name, const Json& member,
                 std::vector<std::string>& refused) {
    if (!member.is_object()) {
        refused.emplace_back(name);
        return;
    }
    // Entries are judged one by one and merged into the map: for a field Items, {"a":2,"b":"x"}
    // sets a to 2 and reports Items.b, and keys that the text lacks stay in the map.
    for (const auto& [key, value] : member.items()) {
        auto count = DecodeInt(value);
        if (count) {
            map[key] = *count;
        } else {
            refused.push_back(std::string(name) + "." + key);
        }
    }
}

} // namespace

Json SaveDataJson::ToJson(SaveDataVersioned& data, const ToLocalTime& toLocalTime) {
    Json object = Json::object();
    for (const SaveField& field : data.Fields())
        object[std::string(field.Name)] = EncodeField(field, toLocalTime);
    // The version written is the one the record carries, not CodeVersion; a record without one
    // stores null.
    object[std::string(VersionMember)] = data.CurrentVersion ? Json(*data.CurrentVersion) : Json(nullptr);
    object[std::string(SaveKeyMember)] = std::string(data.SaveKey());
    return object;
}

std::string SaveDataJson::Write(SaveDataVersioned& data, const ToLocalTime& toLocalTime) {
    return Dump(ToJson(data, toLocalTime));
}

std::vector<std::string> SaveDataJson::Populate(SaveDataVersioned& data, const Json& object,
                                                const ToLocalTime& toLocalTime) {
    std::vector<std::string> refused;
    for (const SaveField& field : data.Fields()) {
        auto member = object.find(field.Name);
        if (member == object.end()) continue;
        // For a map the non-template lambda wins over the generic one, which takes the reactive
        // pointers.
        std::visit(Overloaded{
                       [&](SaveIntMap* map) { PopulateMap(*map, field.Name, *member, refused); },
                       [&](auto* reactive) {
                           PopulateReactive(*reactive, field.Name, *member, toLocalTime, refused);
                       },
                   },
                   field.Value);
    }
    auto version = object.find(VersionMember);
    if (version != object.end()) {
        if (version->is_string()) {
            data.CurrentVersion = version->get<std::string>();
        } else {
            // Null is an accepted way to have no version; another non-text value also clears it
            // but is reported as refused.
            data.CurrentVersion.reset();
            if (!version->is_null()) refused.emplace_back(VersionMember);
        }
    }
    return refused;
}

std::optional<Json> SaveDataJson::ParseObject(std::string_view text) {
    auto parsed = pr::JsonInput::Parse<Json>(text);
    if (!parsed || !parsed.Value->is_object()) return std::nullopt;
    return std::move(parsed.Value);
}

std::optional<std::string> SaveDataJson::ReadText(const Json& object, std::string_view name) {
    auto member = object.find(name);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

std::string SaveDataJson::Dump(const Json& value) {
    // An indent of -1 keeps the text on one line, and false leaves non-ASCII characters as UTF-8
    // instead of escapes. The library's default handler would throw on invalid UTF-8; this one
    // writes U+FFFD in its place.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
