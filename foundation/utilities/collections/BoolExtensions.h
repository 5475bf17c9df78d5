#pragma once

#include "foundation/utilities/random/SharedRandom.h"

#include <algorithm>

/// Random and default tests of values.
class BoolExtensions final {
public:
    /// True when a draw in [0, 1] is at most the probability clamped to [0, 1].
    static bool RandomBool(float probability = 0.5f) {
        return SharedRandom::Value() <= std::clamp(probability, 0.0f, 1.0f);
    }
    /// Equal to T's default value.
    template <class T> static bool IsDefault(const T& value) { return value == T{}; }
};
