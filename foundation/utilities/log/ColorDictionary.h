#pragma once

#include "foundation/utilities/log/DebugColor.h"

#include <map>
#include <string>
#include <string_view>

/// The hex text (six lower-case digits, no "#") of each log colour.
class ColorDictionary final {
public:
    static constexpr std::string_view Black = "000000";
    static constexpr std::string_view Gray = "adadad";
    static constexpr std::string_view Green = "19e619";
    static constexpr std::string_view Yellow = "f0f409";
    static constexpr std::string_view Orange = "ff9900";
    static constexpr std::string_view Blue = "00bfff";
    static constexpr std::string_view Red = "e34234";
    static constexpr std::string_view Magenta = "ce29ff";
    static constexpr std::string_view White = "ffffff";

    /// Built on first use, never changed afterwards.
    static const std::map<DebugColor, std::string>& Colors();
    /// The hex text of `color`; throws std::out_of_range for a value outside the nine colours.
    static const std::string& HexOf(DebugColor color);
};
