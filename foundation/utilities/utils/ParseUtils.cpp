#include "foundation/utilities/utils/ParseUtils.h"

#include "foundation/utilities/utils/TextSplit.h"

#include <stdexcept>
#include <string>

namespace Utils {

namespace {
bool IsDropped(char c) { return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::int32_t ParsePart(std::string_view part, NumberStyles numberStyles) {
    auto number = TryParseInt32(part, numberStyles);
    if (!number) throw std::invalid_argument("version part is not a number: '" + std::string(part) + "'");
    return *number;
}
} // namespace

VersionTuple ParseUtils::ParseVersion(std::string_view version, NumberStyles numberStyles) {
    std::string kept;
    for (char c : version) {
        if (!IsDropped(c)) kept.push_back(c);
    }
    const auto parts = SplitKeepingEmpty(kept, '.');
    if (parts.size() < 2)
        throw std::out_of_range("version has no second part: '" + std::string(version) + "'");
    return VersionTuple{ParsePart(parts[0], numberStyles), ParsePart(parts[1], numberStyles), 0};
}

} // namespace Utils
