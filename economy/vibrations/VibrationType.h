#pragma once

#include <cstdint>

/// The kinds of haptic feedback the game asks for.
enum class VibrationType : std::int32_t {
    None = 0,
    Easy = 1,
    Warning = 2,
    LightImpact = 3,
    Complete = 4,
    ShortComplete = 5,
    NormalImpact = 6,
    FastImpact = 7,
    LongSoftAttention = 8,
    StrongMistake = 9,
    Attention = 10,
};
