/*
 * Reads typed members out of one JSON object and records what does not fit in a shared error log
 * instead of stopping, so one pass can report several problems. The typed getters all fetch their
 * value through Member, which also remembers the key. RefuseUnknownMembers compares the object
 * with those remembered keys, so it has to run after the last read. Nested objects and list
 * entries get a reader of their own, with a longer path but the same log.
 */
#include "gameplay/levels/JsonObjectReader.h"

#include "platform/json/JsonInput.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

// The reader keeps a pointer to `value` and a reference to `errors`, so both must outlive it.
JsonObjectReader::JsonObjectReader(const Json& value, std::string path, DataErrorLog& errors)
    : _path(std::move(path)), _errors(errors) {
    if (value.is_object()) {
        _object = &value;
    } else {
        _errors.Refuse(_path, &value, "must be an object");
    }
}

std::optional<JsonObjectReader::Json> JsonObjectReader::Parse(std::string_view text, DataErrorLog& errors) {
    auto parsed = pr::JsonInput::Parse<Json>(text);
    if (!parsed) errors.RefuseText("", "unreadable", fmt::format("not valid JSON: {}", parsed.Error));
    return std::move(parsed.Value);
}

// The top object has an empty path, so its members get no leading dot: "" and "grid" give "grid",
// then "grid" and "rows" give "grid.rows".
std::string JsonObjectReader::MemberPath(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string JsonObjectReader::ItemPath(std::string_view path, size_t index) {
    return fmt::format("{}[{}]", path, index);
}

// Does not count as asking for the member: a key that is only tested here is still refused by
// RefuseUnknownMembers.
bool JsonObjectReader::Has(std::string_view key) const {
    return _object != nullptr && _object->find(key) != _object->end();
}

void JsonObjectReader::Refuse(std::string_view key, const Json* value, std::string problem) {
    _errors.Refuse(PathOf(key), value, std::move(problem));
}

const JsonObjectReader::Json* JsonObjectReader::Member(std::string_view key, bool required) {
    // Noted before the lookup, so that an absent optional member is still listed among those the
    // object takes, and noted once however often it is read.
    if (std::find(_asked.begin(), _asked.end(), key) == _asked.end()) _asked.emplace_back(key);
    // The constructor has already refused a value that is no object; refusing each required member
    // as well would only repeat that.
    if (_object == nullptr) return nullptr;
    const auto found = _object->find(key);
    if (found != _object->end()) return &*found;
    if (required) Refuse(key, nullptr, "required");
    return nullptr;
}

float JsonObjectReader::Number(std::string_view key, NumberRange range, std::optional<float> fallback) {
    const Json* member = Member(key, !fallback);
    if (member == nullptr) return fallback.value_or(0.0f);
    if (!member->is_number()) {
        Refuse(key, member, "must be a number");
        return fallback.value_or(0.0f);
    }
    // The game keeps the float, so the float is what is checked: 1e-320 becomes 0 and must not pass
    // as "above 0". Doubles from halfway between the largest float and 2^128 on round to infinity.
    constexpr double firstRoundedToInfinity = 0x1.ffffffp+127;
    const double value = member->get<double>();
    // A value such as 1e39 is set to infinity by hand, because C++ does not define the cast for a
    // double outside the float's range. The finite check below then refuses it.
    const float narrowed = std::fabs(value) < firstRoundedToInfinity ? static_cast<float>(value)
                                                                     : std::numeric_limits<float>::infinity();
    if (!std::isfinite(narrowed)) {
        Refuse(key, member, "must be a finite number");
    } else if (!range.Contains(narrowed)) {
        Refuse(key, member, range.Describe());
    } else {
        return narrowed;
    }
    return fallback.value_or(0.0f);
}

int JsonObjectReader::Integer(std::string_view key, NumberRange range, std::optional<int> fallback) {
    const Json* member = Member(key, !fallback);
    if (member == nullptr) return fallback.value_or(0);
    // Goes by how the number is stored: one held as floating point is refused even if its value is
    // whole.
    if (!member->is_number_integer()) {
        Refuse(key, member, "must be a whole number");
        return fallback.value_or(0);
    }
    // An unsigned value above the 64-bit signed range would wrap when read as signed:
    // 18446744073709551615 would turn into -1 and might pass the range. It is replaced by INT_MAX
    // + 1, which the next check refuses.
    const bool tooLarge = member->is_number_unsigned() && member->get<std::uint64_t>() > INT_MAX;
    const std::int64_t value = tooLarge ? std::int64_t{INT_MAX} + 1 : member->get<std::int64_t>();
    if (value > INT_MAX || value < INT_MIN || !range.Contains(static_cast<double>(value))) {
        Refuse(key, member, range.Describe());
        return fallback.value_or(0);
    }
    return static_cast<int>(value);
}

bool JsonObjectReader::Flag(std::string_view key, std::optional<bool> fallback) {
    const Json* member = Member(key, !fallback);
    if (member == nullptr) return fallback.value_or(false);
    if (!member->is_boolean()) {
        Refuse(key, member, "must be true or false");
        return fallback.value_or(false);
    }
    return member->get<bool>();
}

std::string JsonObjectReader::Text(std::string_view key, std::optional<std::string> fallback) {
    const Json* member = Member(key, !fallback);
    if (member == nullptr) return fallback.value_or("");
    if (!member->is_string()) {
        Refuse(key, member, "must be a text");
        return fallback.value_or("");
    }
    std::string text = member->get<std::string>();
    // Only a text from the file is checked; a fallback may be empty.
    if (text.empty()) Refuse(key, member, "must not be empty");
    return text;
}

size_t JsonObjectReader::Choice(std::string_view key, std::span<const std::string_view> names,
                                std::optional<size_t> fallback) {
    const Json* member = Member(key, !fallback);
    if (member == nullptr) return fallback.value_or(0);
    // Names must match exactly, including case. A member that is not a text falls through to the
    // same refusal, which lists the names.
    if (member->is_string()) {
        const auto found = std::find(names.begin(), names.end(), member->get_ref<const std::string&>());
        if (found != names.end()) return static_cast<size_t>(found - names.begin());
    }
    Refuse(key, member, fmt::format("must be one of: {}", fmt::join(names, ", ")));
    return fallback.value_or(0);
}

pr::Vector2 JsonObjectReader::Vector2(std::string_view key, std::optional<pr::Vector2> fallback,
                                      NumberRange range) {
    // The components have no fallback of their own, so a vector in the file must be complete:
    // {"x": 1} is refused for its missing "y". The fallback replaces an absent vector as a whole.
    const auto read = [&](JsonObjectReader& v) {
        return pr::Vector2{v.Number("x", range), v.Number("y", range)};
    };
    return fallback ? Object(key, read).value_or(*fallback) : RequiredObject(key, read);
}

pr::Vector3 JsonObjectReader::Vector3(std::string_view key, std::optional<pr::Vector3> fallback,
                                      NumberRange range) {
    const auto read = [&](JsonObjectReader& v) {
        return pr::Vector3{v.Number("x", range), v.Number("y", range), v.Number("z", range)};
    };
    return fallback ? Object(key, read).value_or(*fallback) : RequiredObject(key, read);
}

// Null stands for both an absent member and one that is not a list, so List returns no items in
// either case.
const JsonObjectReader::Json* JsonObjectReader::ListMember(std::string_view key, bool required) {
    const Json* member = Member(key, required);
    if (member == nullptr) return nullptr;
    if (!member->is_array()) {
        Refuse(key, member, "must be a list");
        return nullptr;
    }
    return member;
}

// A reading function must ask for each key it permits, even one it has no use for in the case at
// hand, or that key is refused here.
void JsonObjectReader::RefuseUnknownMembers() {
    if (_object == nullptr) return;
    for (const auto& [key, value] : _object->items()) {
        if (std::find(_asked.begin(), _asked.end(), key) != _asked.end()) continue;
        const std::string takes = _asked.empty()
                                      ? "this object takes no members"
                                      : fmt::format("this object takes: {}", fmt::join(_asked, ", "));
        Refuse(key, &value, fmt::format("unknown member; {}", takes));
    }
}
