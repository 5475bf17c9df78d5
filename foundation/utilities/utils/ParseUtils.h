#pragma once

#include "foundation/utilities/utils/CultureInfo.h"
#include "foundation/utilities/utils/NumberParser.h"
#include "foundation/utilities/utils/VersionTuple.h"

#include <cstdint>
#include <string_view>

namespace Utils {

/// Reading versions and numbers out of free text.
class ParseUtils final {
public:
    /// Drops ASCII letters and spaces, splits at '.', and reads the first two parts with the style
    /// and culture: "release 2.7" gives (2, 7, 0), "1.2.3" gives (1, 2, 0). Throws
    /// std::invalid_argument when one of the two parts is not a number and std::out_of_range when
    /// there is no second part.
    static VersionTuple ParseVersion(std::string_view version,
                                     NumberStyles numberStyles = NumberStyles::Integer,
                                     const CultureInfo& cultureInfo = CultureInfo::Invariant());

    /// The number, or `defaultValue` when the text is none; never throws.
    static float ParseFloat(std::string_view txt, NumberStyles numberStyles = NumberStyles::Any,
                            const CultureInfo& cultureInfo = CultureInfo::Invariant(),
                            float defaultValue = 0);
    static std::int32_t ParseInt(std::string_view txt, NumberStyles numberStyles = NumberStyles::Integer,
                                 const CultureInfo& cultureInfo = CultureInfo::Invariant(),
                                 std::int32_t defaultValue = -1);
};

} // namespace Utils
