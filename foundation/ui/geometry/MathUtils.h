#pragma once

#include "platform/math/Vector3.h"

namespace Utils {

/// Distance tests of the utility library.
class MathUtils final {
public:
    /// The distance between a and b on the x-z plane is below `distance`.
    static bool IsPlaneDistCloser(const pr::Vector3& a, const pr::Vector3& b, float distance) {
        float dx = b.x - a.x, dz = a.z - b.z;
        return dx * dx + dz * dz < distance * distance;
    }
};

} // namespace Utils
