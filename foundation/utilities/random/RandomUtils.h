#pragma once

#include "foundation/utilities/random/SharedRandom.h"

namespace Utils {

/// Random choice between two values.
class RandomUtils final {
public:
    /// value1 when a draw in [0, 1] is below `probability` (strictly), else value2.
    template <class T> static T RandomFromTwoValues(T value1, T value2, float probability = 0.5f) {
        return SharedRandom::Value() < probability ? value1 : value2;
    }
};

} // namespace Utils
