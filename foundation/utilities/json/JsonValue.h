#pragma once

#include "foundation/utilities/collections/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class JsonValue;
/// A JSON array.
using JsonList = std::vector<JsonValue>;
/// A JSON object; members keep the order they were added in.
using JsonMap = OrderedMap<std::string, JsonValue>;

/// A value the SDK's JSON reader and writer know: null, a boolean, a whole number (32-bit,
/// 64-bit or unsigned 64-bit), a single or double precision number, a text (UTF-8), a list or a map.
class JsonValue {
public:
    using Variant = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, std::uint64_t, float,
                                 double, std::string, JsonList, JsonMap>;

    JsonValue() : _value(nullptr) {}
    JsonValue(std::nullptr_t) : _value(nullptr) {}
    JsonValue(bool value) : _value(value) {}
    /// Whole numbers keep their width: up to 32 signed bits as 32-bit, unsigned 64-bit as such,
    /// the rest as 64-bit.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) JsonValue(T value) : _value(Whole(value)) {}
    JsonValue(float value) : _value(value) {}
    JsonValue(double value) : _value(value) {}
    /// A character is a one-character text.
    JsonValue(char value) : _value(std::string(1, value)) {}
    JsonValue(const char* value) : _value(std::string(value)) {}
    JsonValue(std::string_view value) : _value(std::string(value)) {}
    JsonValue(std::string value) : _value(std::move(value)) {}
    JsonValue(JsonList value) : _value(std::move(value)) {}
    JsonValue(JsonMap value) : _value(std::move(value)) {}
    /// Lists and text-keyed maps of anything a JsonValue is made from; a std::map is written in
    /// key order, an OrderedMap in its own.
    template <class T>
    requires(!std::same_as<T, JsonValue>) JsonValue(const std::vector<T>& items)
        : _value(JsonList(items.begin(), items.end())) {}
    template <class T, class Compare>
    JsonValue(const std::map<std::string, T, Compare>& map) : _value(MapOf(map)) {}
    template <class T>
    requires(!std::same_as<T, JsonValue>) JsonValue(const OrderedMap<std::string, T>& map)
        : _value(MapOf(map)) {}

    const Variant& Value() const { return _value; }
    template <class T> bool Is() const { return std::holds_alternative<T>(_value); }
    /// The alternative T, or null when the value holds another one.
    template <class T> const T* As() const { return std::get_if<T>(&_value); }
    template <class T> T* As() { return std::get_if<T>(&_value); }

    bool IsNull() const { return Is<std::nullptr_t>(); }
    /// Any whole number that fits 64 signed bits.
    std::optional<std::int64_t> AsInteger() const;
    /// Any number, whole or not.
    std::optional<double> AsNumber() const;

    friend bool operator==(const JsonValue&, const JsonValue&) = default;

private:
    template <class Map> static JsonMap MapOf(const Map& map) {
        JsonMap converted;
        for (const auto& [key, value] : map)
            converted.insert_or_assign(key, JsonValue(value));
        return converted;
    }
    template <class T> static Variant Whole(T value) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(std::int32_t))
            return static_cast<std::int32_t>(value);
        else if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(std::uint64_t))
            return static_cast<std::uint64_t>(value);
        else
            return static_cast<std::int64_t>(value);
    }

    Variant _value;
};
