#pragma once

#include "platform/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace view_tests {

/// The sharpest turn between consecutive segments seen from above, in degrees.
inline float SharpestTurn(const std::vector<pr::Vector3>& points) {
    float sharpest = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        pr::Vector3 in = points[i] - points[i - 1], out = points[i + 1] - points[i];
        in.y = out.y = 0;
        float lengths = in.Magnitude() * out.Magnitude();
        if (lengths <= 0) continue;
        float c = std::clamp(pr::Vector3::Dot(in, out) / lengths, -1.0f, 1.0f);
        sharpest = std::max(sharpest, std::acos(c) * 180 / std::numbers::pi_v<float>);
    }
    return sharpest;
}

/// Whether two segments that do not follow each other cross, seen from above.
inline bool CrossesItself(const std::vector<pr::Vector3>& p) {
    auto cross = [](pr::Vector3 a, pr::Vector3 b) { return a.x * b.z - a.z * b.x; };
    for (size_t i = 0; i + 1 < p.size(); ++i)
        for (size_t j = i + 2; j + 1 < p.size(); ++j) {
            pr::Vector3 r = p[i + 1] - p[i], s = p[j + 1] - p[j], ac = p[j] - p[i];
            float d = cross(r, s);
            if (std::fabs(d) < 1e-12f) continue;
            float t = cross(ac, s) / d, u = cross(ac, r) / d;
            if (t > 1e-4f && t < 1 - 1e-4f && u > 1e-4f && u < 1 - 1e-4f) return true;
        }
    return false;
}

} // namespace view_tests
