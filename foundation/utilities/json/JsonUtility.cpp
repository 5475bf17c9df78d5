/*
 * Converts a JsonValue tree to compact JSON text and JSON text back to such a tree. For writing,
 * each value's variant is visited and overload resolution picks the routine for the alternative it
 * holds; lists and maps call back into Write for their members, so the text grows depth first in
 * one shared string. For reading, OutsideJson checks and parses the whole text first, and only
 * then is the parsed tree converted node by node. A parse error therefore leaves before any
 * conversion starts.
 */
#include "foundation/utilities/json/JsonUtility.h"

#include "foundation/utilities/numbers/InvariantNumberFormat.h"
#include "foundation/utilities/text/Utf8.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

class Writer {
public:
    // Moves the buffer out, so this must be the last call on a Writer.
    std::string Take() { return std::move(_text); }

    void Write(const JsonValue& value) {
        // The overload is chosen at compile time from the exact alternative type. Each alternative
        // needs its own overload: without the bool one, for instance, true would promote to an
        // integer and come out as 1.
        std::visit([this](const auto& alternative) { WriteAlternative(alternative); }, value.Value());
    }

private:
    void WriteAlternative(std::nullptr_t) { _text.append("null"); }
    void WriteAlternative(bool value) { _text.append(value ? "true" : "false"); }
    void WriteAlternative(std::int32_t value) { _text.append(std::to_string(value)); }
    void WriteAlternative(std::int64_t value) { _text.append(std::to_string(value)); }
    void WriteAlternative(std::uint64_t value) { _text.append(std::to_string(value)); }
    void WriteAlternative(float value) { WriteFloating(value); }
    void WriteAlternative(double value) { WriteFloating(value); }
    void WriteAlternative(const std::string& value) { WriteString(value); }
    void WriteAlternative(const JsonList& list) {
        _text.push_back('[');
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) _text.push_back(',');
            Write(list[i]);
        }
        _text.push_back(']');
    }
    void WriteAlternative(const JsonMap& map) {
        _text.push_back('{');
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first) _text.push_back(',');
            first = false;
            WriteString(key);
            _text.push_back(':');
            Write(value);
        }
        _text.push_back('}');
    }

    template <class T> void WriteFloating(T value) {
        // The null written here reads back as the null alternative, so a NaN does not return as a
        // number.
        if (!std::isfinite(value))
            _text.append("null");
        else
            _text.append(InvariantNumberFormat::General(value));
    }

    void WriteString(std::string_view text) {
        _text.push_back('"');
        // The loop has no increment of its own; it relies on Next to move i past the character it
        // decodes.
        for (size_t i = 0; i < text.size();)
            WriteCharacter(Utf8::Next(text, i));
        _text.push_back('"');
    }

    void WriteCharacter(char32_t c) {
        switch (c) {
        case '"':
            _text.append("\\\"");
            return;
        case '\\':
            _text.append("\\\\");
            return;
        case '\b':
            _text.append("\\b");
            return;
        case '\f':
            _text.append("\\f");
            return;
        case '\n':
            _text.append("\\n");
            return;
        case '\r':
            _text.append("\\r");
            return;
        case '\t':
            _text.append("\\t");
            return;
        default:
            break;
        }
        // Quote and backslash lie in this range too, but the switch has already returned for them.
        if (c >= 32 && c <= 126) {
            _text.push_back(static_cast<char>(c));
        } else if (c > 0xFFFF) {
            c -= 0x10000;
            WriteUnit(static_cast<char16_t>(0xD800 + (c >> 10)));
            WriteUnit(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            WriteUnit(static_cast<char16_t>(c));
        }
    }

    void WriteUnit(char16_t unit) {
        // Room for backslash, u, four digits and the terminator; a 16-bit unit never needs a fifth
        // digit.
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "\\u%04x", static_cast<unsigned>(unit));
        _text.append(hex.data());
    }

    std::string _text;
};

// Picks the narrowest signed alternative: 2147483647 stays 32-bit, 2147483648 becomes 64-bit. The
// choice matters for comparison, since JsonValues holding different alternatives are unequal even
// when the numbers match.
JsonValue Whole(std::int64_t value) {
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(value);
    return value;
}

JsonValue FromParsed(const nlohmann::ordered_json& parsed) {
    using Kind = nlohmann::ordered_json::value_t;
    switch (parsed.type()) {
    case Kind::boolean:
        return parsed.get<bool>();
    case Kind::number_integer:
        return Whole(parsed.get<std::int64_t>());
    case Kind::number_unsigned: {
        const auto value = parsed.get<std::uint64_t>();
        // The nlohmann parser reports non-negative whole numbers as unsigned, so even a plain 5
        // arrives here and has to pass through Whole to end up as 32-bit.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Whole(static_cast<std::int64_t>(value));
        return value;
    }
    case Kind::number_float:
        return parsed.get<double>();
    case Kind::string:
        return parsed.get<std::string>();
    case Kind::array: {
        JsonList list;
        list.reserve(parsed.size());
        for (const auto& item : parsed)
            list.push_back(FromParsed(item));
        return list;
    }
    case Kind::object: {
        JsonMap map;
        for (const auto& [key, item] : parsed.items())
            map.insert_or_assign(key, FromParsed(item));
        return map;
    }
    // Null lands here, as does any other kind without a case above.
    default:
        return nullptr;
    }
}

} // namespace

std::string JsonUtility::Serialize(const JsonValue& value) {
    Writer writer;
    writer.Write(value);
    return writer.Take();
}

JsonValue JsonUtility::Deserialize(std::string_view text) { return FromParsed(OutsideJson::Parse(text)); }
