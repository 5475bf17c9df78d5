/*
 * Compares 2D points and moves them onto circles and lines; clamping to a circle falls back on
 * fitting to it.
 */
#include "foundation/ui/geometry/Vector2Extensions.h"

#include "foundation/ui/geometry/GeometryMath.h"

#include <cmath>

bool Vector2Extensions::IsApproximate(pr::Vector2 a, pr::Vector2 b, float sigma) {
    return std::fabs(a.x - b.x) <= sigma && std::fabs(a.y - b.y) <= sigma;
}

pr::Vector2 Vector2Extensions::FitCircle(pr::Vector2 position, pr::Vector2 center, float radius) {
    // With centre (0, 0) and radius 10, (3, 4) becomes (6, 8).
    return center + GeometryMath::Normalized(position - center) * radius;
}

pr::Vector2 Vector2Extensions::ClampInsideCircle(pr::Vector2 position, pr::Vector2 center, float radius) {
    return (position - center).Magnitude() <= radius ? position : FitCircle(position, center, radius);
}

pr::Vector2 Vector2Extensions::ProjectOnLine(pr::Vector2 point, pr::Vector2 a, pr::Vector2 b) {
    pr::Vector2 line = b - a;
    float lengthSquared = line.SqrMagnitude();
    if (lengthSquared == 0) return a;
    // The factor is not clamped: projecting (6, 3) on (0, 0)-(4, 0) gives 1.5 and so (6, 0),
    // beyond `b`.
    return a + line * (pr::Vector2::Dot(point - a, line) / lengthSquared);
}
