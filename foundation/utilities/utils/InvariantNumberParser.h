#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Utils {

/// Which decorations an integer text may carry around its digits.
enum class NumberStyles {
    /// Surrounding white space and a leading sign.
    Integer,
    /// Everything the invariant culture knows: white space, a leading or trailing sign, parentheses
    /// for a negative value, "," group separators, a decimal point followed only by zeros, an
    /// exponent and the currency sign.
    Any,
};

/// Reads a 32-bit signed integer from text under the invariant culture; none when the text is not
/// one (empty, letters, a fraction, out of range).
std::optional<std::int32_t> TryParseInt32(std::string_view text, NumberStyles styles);

} // namespace Utils
