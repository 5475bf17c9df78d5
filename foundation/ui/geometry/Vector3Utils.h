#pragma once

#include "platform/math/Vector3.h"

#include <random>
#include <vector>

namespace Utils {

/// 3D point generators and tests of the utility library. The random forms draw from the generator
/// they are given, so a seeded generator repeats them.
class Vector3Utils final {
public:
    /// (cos a, sin a, 0) of a whole angle in degrees.
    static pr::Vector3 GetVectorFromAngle(int angle);
    /// The projection of the target on the line from the origin along `originForward`; the origin
    /// for a direction of no length.
    static pr::Vector3 GetIntersectPoint(const pr::Vector3& targetPosition, const pr::Vector3& originPosition,
                                         const pr::Vector3& originForward);
    /// `numSides` points on a horizontal circle, point i at the angle 2 pi i / numSides from +z
    /// towards +x (point 0 computed at 2 pi, the same place as 0).
    static std::vector<pr::Vector3> GeneratePointsOnCircleEdge(const pr::Vector3& center, float radius,
                                                               int numSides);
    /// Three independent draws in [minOffset, maxOffset].
    static pr::Vector3 GetRandom(float minOffset, float maxOffset, std::mt19937& random);
    static pr::Vector3 GetRandomInSphere(float radius, std::mt19937& random);
    static pr::Vector3 GetRandomOnSphere(float radius, std::mt19937& random);
    /// center + (cos t r, height, sin t r) with t drawn in [0, 360] and taken as radians.
    static pr::Vector3 GetPointOnCircleAroundObject(const pr::Vector3& center, float radius, float height,
                                                    std::mt19937& random);
    static bool IsInRangeSqrDistance(const pr::Vector3& target, const pr::Vector3& origin, float distance);
    /// normalized(forward cos a + rotationPlaneAxis sin a).
    static pr::Vector3 GetDirectionFromAngleInDegrees(float angleDegree, const pr::Vector3& forward,
                                                      const pr::Vector3& rotationPlaneAxis);
};

} // namespace Utils
