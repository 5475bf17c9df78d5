#pragma once

#include <string>

/// The localized unit words written after the numbers of duration texts.
struct UILocalizationConfig {
    std::string LocalizedStringDays;
    std::string LocalizedStringHours;
    std::string LocalizedStringMinutes;
};
