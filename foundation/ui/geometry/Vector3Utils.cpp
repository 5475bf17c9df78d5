/*
 * Generates directions, circle points and random points, and answers projection and range
 * questions. The random functions take their numbers from the caller's engine and advance it, so
 * the order of calls decides the results for a given seed. Points in and on a sphere share one
 * unit-ball draw, which is then scaled, or normalized and scaled.
 */
#include "foundation/ui/geometry/Vector3Utils.h"

#include "foundation/ui/geometry/GeometryMath.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {
// The distribution leaves out its upper bound, so the bound is moved up by one float to let `max`
// itself be drawn. `min` must not exceed `max`.
float Draw(float min, float max, std::mt19937& random) {
    // Both ends belong to the range.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, std::numeric_limits<float>::max()))(
        random);
}

/// A point drawn evenly from the unit ball, by drawing in the cube round it until one lies inside.
pr::Vector3 UnitBallPoint(std::mt19937& random) {
    // The ball fills about 52% of the cube, so about two tries are needed on average and the
    // engine advances by a varying amount.
    while (true) {
        pr::Vector3 point{Draw(-1, 1, random), Draw(-1, 1, random), Draw(-1, 1, random)};
        float lengthSquared = point.SqrMagnitude();
        // The lower bound rejects points within 1e-4 of the centre, which leaves GetRandomOnSphere
        // a usable length to normalize.
        if (lengthSquared <= 1 && lengthSquared > 1e-8f) return point;
    }
}
} // namespace

pr::Vector3 Utils::Vector3Utils::GetVectorFromAngle(int angle) {
    float radians = static_cast<float>(angle) * GeometryMath::Deg2Rad;
    return {std::cos(radians), std::sin(radians), 0};
}

pr::Vector3 Utils::Vector3Utils::GetIntersectPoint(const pr::Vector3& targetPosition,
                                                   const pr::Vector3& originPosition,
                                                   const pr::Vector3& originForward) {
    float lengthSquared = originForward.SqrMagnitude();
    // No positive float is below denorm_min, so this catches just a squared length of 0 and avoids
    // dividing by it.
    if (lengthSquared < std::numeric_limits<float>::denorm_min()) return originPosition;
    pr::Vector3 offset = targetPosition - originPosition;
    // This is the foot of the perpendicular from the target. Dividing by the squared length lets
    // the forward vector have any length: from the origin with forward (0, 0, 2), target (3, 0, 6)
    // gives 12 / 4 = 3 and so (0, 0, 6).
    return originPosition + originForward * (pr::Vector3::Dot(offset, originForward) / lengthSquared);
}

std::vector<pr::Vector3> Utils::Vector3Utils::GeneratePointsOnCircleEdge(const pr::Vector3& center,
                                                                         float radius, int numSides) {
    std::vector<pr::Vector3> points(numSides > 0 ? static_cast<size_t>(numSides) : 0);
    for (int i = 1; i <= numSides; ++i) {
        float theta = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(numSides);
        // The last step, a full turn, wraps to slot 0. With 4 sides slot 0 lies towards +z and
        // slot 1 towards +x.
        points[static_cast<size_t>(i % numSides)] =
            center + pr::Vector3{std::sin(theta) * radius, 0, std::cos(theta) * radius};
    }
    return points;
}

pr::Vector3 Utils::Vector3Utils::GetRandom(float minOffset, float maxOffset, std::mt19937& random) {
    float x = Draw(minOffset, maxOffset, random);
    float y = Draw(minOffset, maxOffset, random);
    float z = Draw(minOffset, maxOffset, random);
    return {x, y, z};
}

pr::Vector3 Utils::Vector3Utils::GetRandomInSphere(float radius, std::mt19937& random) {
    return UnitBallPoint(random) * radius;
}

pr::Vector3 Utils::Vector3Utils::GetRandomOnSphere(float radius, std::mt19937& random) {
    // Points spread evenly through the ball have evenly spread directions, so normalizing them
    // covers the sphere evenly.
    return UnitBallPoint(random).Normalized() * radius;
}

pr::Vector3 Utils::Vector3Utils::GetPointOnCircleAroundObject(const pr::Vector3& center, float radius,
                                                              float height, std::mt19937& random) {
    float theta = Draw(0, 360, random);
    return center + pr::Vector3{std::cos(theta) * radius, height, std::sin(theta) * radius};
}

bool Utils::Vector3Utils::IsInRangeSqrDistance(const pr::Vector3& target, const pr::Vector3& origin,
                                               float distance) {
    // Squaring avoids a square root. A target exactly at `distance` is out of range, and the sign
    // of `distance` has no effect.
    return (target - origin).SqrMagnitude() < distance * distance;
}

pr::Vector3 Utils::Vector3Utils::GetDirectionFromAngleInDegrees(float angleDegree, const pr::Vector3& forward,
                                                                const pr::Vector3& rotationPlaneAxis) {
    float radians = angleDegree * GeometryMath::Deg2Rad;
    // The second vector spans the plane together with `forward` and is not the axis turned about:
    // 0 degrees gives `forward`, 90 gives `rotationPlaneAxis`. The angle is exact when both are
    // perpendicular and equally long.
    return GeometryMath::Normalized(forward * std::cos(radians) + rotationPlaneAxis * std::sin(radians));
}
