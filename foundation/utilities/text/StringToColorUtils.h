#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Utils {

/// Hexadecimal texts of colours; a channel is a float from 0 to 1.
class StringToColorUtils final {
public:
    /// Upper-case hex with at least two digits: 10 gives "0A", 256 gives "100".
    static std::string DecToHex(std::int32_t value);
    /// One to eight hex digits (either case) as a 32-bit integer; std::invalid_argument otherwise.
    static std::int32_t HexToDec(std::string_view hex);
    /// `DecToHex` of value·255 rounded with halves to even: 1 gives "FF", 0.5 gives "80".
    static std::string Dec01ToHex(float value);
    static float HexToDec01(std::string_view hex);
    /// "RRGGBB" or "RRGGBBAA", no "#".
    static std::string GetStringFromColor(float r, float g, float b);
    static std::string GetStringFromColor(float r, float g, float b, float a);
    /// Red, green and blue from the pairs at 0, 2 and 4, alpha from 6 when there are 8 characters,
    /// else 1. Throws std::out_of_range below 6 characters, std::invalid_argument for a pair that
    /// is not hex.
    static pr::Color GetColorFromString(std::string_view color);
};

} // namespace Utils
