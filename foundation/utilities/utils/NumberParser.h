#pragma once

#include "foundation/utilities/utils/CultureInfo.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Utils {

/// Which decorations a number text may carry around its digits.
enum class NumberStyles {
    /// Surrounding white space and a leading sign.
    Integer,
    /// As Integer, with the culture's decimal separator and an exponent.
    Float,
    /// As Integer, with a trailing sign, the decimal separator and group separators.
    Number,
    /// Everything: white space, a leading or trailing sign, parentheses for a negative value, group
    /// separators, the decimal separator, an exponent and the currency symbol.
    Any,
};

/// Reads a 32-bit signed integer; none when the text is not one (empty, letters, a fraction that
/// is not zero, out of range).
std::optional<std::int32_t> TryParseInt32(std::string_view text, NumberStyles styles,
                                          const CultureInfo& culture = CultureInfo::Invariant());

/// Reads a single-precision number, correctly rounded; values beyond the range become infinite,
/// the culture's NaN and infinity symbols are read (ignoring case). None when the text is no number.
std::optional<float> TryParseFloat(std::string_view text, NumberStyles styles,
                                   const CultureInfo& culture = CultureInfo::Invariant());
/// The same in double precision.
std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles,
                                     const CultureInfo& culture = CultureInfo::Invariant());

} // namespace Utils
