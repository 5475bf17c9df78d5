#pragma once

#include "foundation/ui/UILocalizationConfig.h"
#include "platform/datetime/DateTime.h"

#include <string>
#include <string_view>

/// The game's two text forms of a time span.
class UIUtility final {
public:
    /// The countdown text: days and hours ("1d5h") from a day on, hours and minutes ("2h3m") from an
    /// hour on, else two-digit minutes and seconds ("04:09").
    static std::string GetTimerText(pr::Ticks span, std::string_view days, std::string_view hours,
                                    std::string_view minutes);
    /// The duration text: each of days, hours and minutes that is not zero, with its unit, joined
    /// without separators ("2d30m"); empty under a minute.
    static std::string GetDurationTextInStore(pr::Ticks span, std::string_view days, std::string_view hours,
                                              std::string_view minutes);
    static std::string GetDurationTextInStore(pr::Ticks span, const UILocalizationConfig& config);
};
