#pragma once

#include "foundation/utilities/json/JsonValue.h"
#include "foundation/utilities/json/OutsideJson.h"

#include <string>
#include <string_view>

/// The SDK's compact JSON reader and writer over `JsonValue`.
class JsonUtility final {
public:
    /// No blanks anywhere. Texts escape '"' and '\\', write backspace, form feed, newline, return
    /// and tab as \b \f \n \r \t and every other character outside 32..126 as \u and four lower-case
    /// hex digits of its UTF-16 code (invalid UTF-8 bytes as \ufffd); the slash stays as it is.
    /// Whole numbers are written in full, others in the invariant general form; NaN and the
    /// infinities, which JSON cannot hold, are written as null.
    static std::string Serialize(const JsonValue& value);

    /// Objects become maps (in text order; a repeated key keeps its last value), arrays lists.
    /// Numbers without a fraction or an exponent become 32-bit integers when they fit, else 64-bit
    /// (unsigned above the signed range); every other number becomes double precision. Throws
    /// JsonParseError for malformed text or nesting too deep.
    static JsonValue Deserialize(std::string_view text);
};
