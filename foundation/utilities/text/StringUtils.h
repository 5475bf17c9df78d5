#pragma once

#include <string>
#include <string_view>

namespace Utils {

/// Text tests and generators.
class StringUtils final {
public:
    /// True when the text holds a letter of U+0410..U+044F or U+0401 (the small U+0451 alone is not
    /// counted).
    static bool DoesContainCyrillicSymbols(std::string_view text);
    /// `length` characters of A-Z and 0-9, from a generator seeded from the clock for the call.
    static std::string RandomString(int length);
    /// The English ordinal word of 1..31 ("First", "Twenty - first"), or the number followed by
    /// "-th" above 31 and below -29. Throws std::out_of_range for -29..0.
    static std::string ToOrdinal(int number, bool isFirstUpperCase = true);
    /// Every ',' read as '.', then the invariant culture with every style; throws
    /// std::invalid_argument when the text is no number.
    static float StringToFloat(std::string_view value);
};

} // namespace Utils
