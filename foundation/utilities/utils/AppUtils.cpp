/*
 * Compares dotted version texts numerically and checks an application version against a required
 * one. CompareVersions works from left to right and stops at the first difference or unreadable
 * part.
 */
#include "foundation/utilities/utils/AppUtils.h"

#include "foundation/utilities/log/QDLog.h"
#include "foundation/utilities/utils/NumberParser.h"
#include "foundation/utilities/utils/TextSplit.h"

#include <algorithm>

namespace Utils {

int AppUtils::CompareVersions(std::string_view version1, std::string_view version2) {
    const auto parts1 = SplitKeepingEmpty(version1, '.');
    const auto parts2 = SplitKeepingEmpty(version2, '.');
    const size_t common = std::min(parts1.size(), parts2.size());
    for (size_t i = 0; i < common; ++i) {
        auto number1 = TryParseInt32(parts1[i], NumberStyles::Any);
        // The second part is parsed only when the first one was a number. Parts after a difference
        // are never looked at, so "2.x" against "1.0" is Newer and logs nothing.
        auto number2 = number1 ? TryParseInt32(parts2[i], NumberStyles::Any) : std::nullopt;
        if (!number1 || !number2) {
            QDLog::LogError("int.TryParse Error", DebugColor::Red);
            return NotANumber;
        }
        if (*number1 < *number2) return Older;
        if (*number1 > *number2) return Newer;
    }
    // Reached only when the common parts are equal: "1.2" is Older than "1.2.0", although the
    // extra part is zero.
    if (parts1.size() < parts2.size()) return Older;
    if (parts1.size() > parts2.size()) return Newer;
    return Equal;
}

bool AppUtils::IsVersionPlayable(const VersionTuple& neededVersion, const VersionTuple& appVersion) {
    // Needed 1.5.0 against application 2.0.0 gives false, because the minor 0 is below 5.
    return appVersion.Major >= neededVersion.Major && appVersion.Minor >= neededVersion.Minor &&
           appVersion.Patch >= neededVersion.Patch;
}

} // namespace Utils
