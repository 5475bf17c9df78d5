/*
 * Shortens a count by splitting its decimal text into groups of three; the number of groups picks
 * the suffix.
 */
#include "foundation/utilities/numbers/FormatNumbersExtensions.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace {
constexpr std::array<std::string_view, 7> Suffixes{"", "K", "M", "B", "T", "Q", "S"};
constexpr std::int64_t CompactFrom = 1000;
constexpr size_t GroupSize = 3;

std::string_view SuffixAt(std::span<const std::string_view> suffixes, size_t index) {
    if (index >= suffixes.size())
        throw std::out_of_range("no suffix for digit group " + std::to_string(index));
    return suffixes[index];
}
} // namespace

std::span<const std::string_view> FormatNumbersExtensions::DefaultSuffixes() { return Suffixes; }

std::string FormatNumbersExtensions::ToCompactString(std::int64_t value,
                                                     std::span<const std::string_view> suffixes) {
    // Negative values of any size also end here, so -5000 gives "-5000".
    if (value < CompactFrom) return std::to_string(value);
    const std::string digits = std::to_string(value);
    const size_t lead = digits.size() % GroupSize;
    // 12345 has lead 2 and groups 1, giving "12,3K". The longest value has 19 digits, so groups is
    // 6, the last default suffix.
    const size_t groups = digits.size() / GroupSize;
    if (lead != 0)
        return fmt::format("{0},{1}{2}", digits.substr(0, lead), digits[lead], SuffixAt(suffixes, groups));
    // A full leading group is itself counted in groups, hence the minus one: 123456789 has 3
    // groups and takes index 2, "M".
    return digits.substr(0, GroupSize) + std::string(SuffixAt(suffixes, groups - 1));
}
