#pragma once

#include "foundation/utilities/utils/VersionTuple.h"

#include <string_view>

namespace Utils {

/// Version texts of the application and of stored data.
class AppUtils final {
public:
    static constexpr int Newer = 1;
    static constexpr int Older = -1;
    static constexpr int Equal = 0;
    static constexpr int NotANumber = -2;

    /// Compares dotted versions part by part as numbers: 1 when version1 is the newer, -1 when it is
    /// the older, 0 when equal, -2 (with the error "int.TryParse Error" logged) when a compared part is
    /// not a number. With equal common parts the one with more parts is the newer.
    static int CompareVersions(std::string_view version1, std::string_view version2);

    /// True when every item of appVersion is at least the same item of neededVersion (item by item,
    /// not in order of significance).
    static bool IsVersionPlayable(const VersionTuple& neededVersion, const VersionTuple& appVersion);
};

} // namespace Utils
