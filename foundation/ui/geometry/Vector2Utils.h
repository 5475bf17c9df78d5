#pragma once

#include "platform/math/Vector2.h"

namespace Utils {

/// 2D point generators of the utility library.
class Vector2Utils final {
public:
    /// The point `index` of `count` spread evenly round a circle from +x, counter-clockwise.
    static pr::Vector2 GetPointOnCircle(int index, int count, float radius);
};

} // namespace Utils
