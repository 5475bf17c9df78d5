#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Short texts of large counts.
class FormatNumbersExtensions final {
public:
    /// "", "K", "M", "B", "T", "Q", "S".
    static std::span<const std::string_view> DefaultSuffixes();

    /// Below 1000 the plain number; else the leading group, a "," and the next digit (cut, not
    /// rounded) with the group's suffix, "12,3K", or three digits alone for a full group, "123M".
    /// Throws std::out_of_range when `suffixes` has too few entries for the number.
    static std::string ToCompactString(std::int64_t value,
                                       std::span<const std::string_view> suffixes = DefaultSuffixes());
};
