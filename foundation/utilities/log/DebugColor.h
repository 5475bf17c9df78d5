#pragma once

#include <cstdint>

/// The nine colours of the colour log.
enum class DebugColor : std::uint8_t {
    Black = 0,
    Gray = 1,
    Green = 2,
    Yellow = 3,
    Orange = 4,
    Blue = 5,
    Red = 6,
    Magenta = 7,
    White = 8,
};
