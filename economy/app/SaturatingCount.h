#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Counts the economy keeps (coins, boosters, lives) are 32-bit and never negative; sums are taken
/// in 64 bits and saturate instead of wrapping.
/// a + b, held at the 64-bit limits instead of wrapping.
inline std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int32_t SaturatingCount(std::int64_t value,
                                    std::int64_t max = std::numeric_limits<std::int32_t>::max()) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, max));
}
