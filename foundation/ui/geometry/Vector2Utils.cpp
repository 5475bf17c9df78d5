/*
 * Places a point by its index's share of a full turn; index 1 of 4 gives about (0, radius), and
 * `count` must not be 0.
 */
#include "foundation/ui/geometry/Vector2Utils.h"

#include <cmath>
#include <numbers>

pr::Vector2 Utils::Vector2Utils::GetPointOnCircle(int index, int count, float radius) {
    float theta = static_cast<float>(index) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(count);
    return {std::cos(theta) * radius, std::sin(theta) * radius};
}
