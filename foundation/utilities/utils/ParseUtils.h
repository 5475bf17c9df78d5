#pragma once

#include "foundation/utilities/utils/InvariantNumberParser.h"
#include "foundation/utilities/utils/VersionTuple.h"

#include <string_view>

namespace Utils {

/// Reading versions out of free text.
class ParseUtils final {
public:
    /// Drops ASCII letters and spaces, splits at '.', and reads the first two parts: "release 2.7"
    /// gives (2, 7, 0), "1.2.3" gives (1, 2, 0). Throws std::invalid_argument when one of the two
    /// parts is not a number and std::out_of_range when there is no second part.
    static VersionTuple ParseVersion(std::string_view version,
                                     NumberStyles numberStyles = NumberStyles::Integer);
};

} // namespace Utils
