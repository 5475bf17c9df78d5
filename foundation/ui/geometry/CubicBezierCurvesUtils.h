#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Utils {

/// Cubic Bezier curves of the utility library.
class CubicBezierCurvesUtils final {
public:
    /// (1 - t)^3 p0 + 3 (1 - t)^2 t p1 + 3 (1 - t) t^2 p2 + t^3 p3.
    static pr::Vector3 CalculatePosition(const pr::Vector3& p0, const pr::Vector3& p1, const pr::Vector3& p2,
                                         const pr::Vector3& p3, float t);
    static pr::Vector3 CalculateCubeBezierPoint(float t, const pr::Vector3& p0, const pr::Vector3& p1,
                                                const pr::Vector3& p2, const pr::Vector3& p3);
    static pr::Vector3 CalculateDerivative(const pr::Vector3& p0, const pr::Vector3& p1,
                                           const pr::Vector3& p2, const pr::Vector3& p3, float t);
    /// A sideways wobble that is 0 at the curve's ends and largest in its middle.
    static pr::Vector3 GenerateNoise(const pr::Vector3& startPosition, float noiseAmplitude, float noiseFreq,
                                     float time, float elapsedTime);
    /// One step of the double-reflection rotation-minimizing frame from (position, rotation) to `time`.
    static pr::Quaternion GenerateRotationMinimizingFrame(const pr::Vector3& position,
                                                          const pr::Quaternion& rotation,
                                                          const pr::Vector3& p0, const pr::Vector3& p1,
                                                          const pr::Vector3& p2, const pr::Vector3& p3,
                                                          float time);
    /// Points of a smooth curve from point1 to point2 shaped by its neighbours point0 and point3,
    /// at least `minDistance` apart; empty for `iterations` of 1 or less.
    static std::vector<pr::Vector3> GetCurveImproved(int iterations, const pr::Vector3& point0,
                                                     const pr::Vector3& point1, const pr::Vector3& point2,
                                                     const pr::Vector3& point3, float factor,
                                                     float minDistance);
};

} // namespace Utils
