/*
 * Wraps the number parser for callers who want a version or a plain value instead of an optional.
 * ParseVersion reports bad text by throwing, while ParseFloat and ParseInt replace it with the
 * default.
 */
#include "foundation/utilities/utils/ParseUtils.h"

#include "foundation/utilities/utils/TextSplit.h"

#include <stdexcept>
#include <string>

namespace Utils {

namespace {
bool IsDropped(char c) { return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::int32_t ParsePart(std::string_view part, NumberStyles numberStyles, const CultureInfo& cultureInfo) {
    auto number = TryParseInt32(part, numberStyles, cultureInfo);
    if (!number) throw std::invalid_argument("version part is not a number: '" + std::string(part) + "'");
    return *number;
}
} // namespace

VersionTuple ParseUtils::ParseVersion(std::string_view version, NumberStyles numberStyles,
                                      const CultureInfo& cultureInfo) {
    // The parts below are views into this string, so it must stay alive and unchanged until both
    // are parsed.
    std::string kept;
    for (char c : version) {
        if (!IsDropped(c)) kept.push_back(c);
    }
    const auto parts = SplitKeepingEmpty(kept, '.');
    // Checked before any part is read, so "beta" throws out_of_range, not invalid_argument. Parts
    // after the second are never looked at.
    if (parts.size() < 2)
        throw std::out_of_range("version has no second part: '" + std::string(version) + "'");
    return VersionTuple{ParsePart(parts[0], numberStyles, cultureInfo),
                        ParsePart(parts[1], numberStyles, cultureInfo), 0};
}

float ParseUtils::ParseFloat(std::string_view txt, NumberStyles numberStyles, const CultureInfo& cultureInfo,
                             float defaultValue) {
    // A number beyond the float range is not replaced by the default; it arrives as infinity.
    return TryParseFloat(txt, numberStyles, cultureInfo).value_or(defaultValue);
}

std::int32_t ParseUtils::ParseInt(std::string_view txt, NumberStyles numberStyles,
                                  const CultureInfo& cultureInfo, std::int32_t defaultValue) {
    return TryParseInt32(txt, numberStyles, cultureInfo).value_or(defaultValue);
}

} // namespace Utils
