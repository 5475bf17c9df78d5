#pragma once

#include "foundation/utilities/random/SharedRandom.h"

#include <cstdint>
#include <limits>

/// Counting and random functions of integers.
class IntExtensions final {
public:
    /// action(i) for i from 0 to count - 1; nothing for a null action or a count below 1.
    template <class Action> static void RepeatAction(std::int32_t count, Action&& action) {
        if constexpr (std::is_constructible_v<bool, Action>)
            if (!action) return;
        for (std::int32_t i = 0; i < count; ++i)
            action(i);
    }
    /// A random integer in [0, max], max included.
    static std::int32_t RandomInRange(std::int32_t max) {
        if (max == std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(SharedRandom::Generator()() >> 1);
        return SharedRandom::Range(0, max + 1);
    }
};
