#pragma once

#include "platform/culture/SpecificCulture.h"

#include <vector>

namespace pr {

/// The system's culture data (ICU's locales).
class Cultures final {
public:
    /// Every specific culture (no variants such as "en-US-POSIX") whose region has a currency,
    /// ordered by culture name ("de-AT" before "de-DE"); names use a hyphen between their parts.
    /// Empty when the system has no culture data.
    static std::vector<SpecificCulture> Specific();
};

} // namespace pr
