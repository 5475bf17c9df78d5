/*
 * Evaluates cubic Bezier curves and uses them to sample a path, wobble it and carry an orientation
 * along it. Position and derivative are the base: the frame step needs both, and the path sampler
 * turns four waypoints into control points before evaluating positions. Nothing is kept between
 * calls, so walking a frame along a curve means passing the last position and rotation back in.
 */
#include "foundation/ui/geometry/CubicBezierCurvesUtils.h"

#include "foundation/ui/geometry/GeometryMath.h"
#include "foundation/ui/geometry/PerlinNoise.h"

namespace Utils {

pr::Vector3 CubicBezierCurvesUtils::CalculatePosition(const pr::Vector3& p0, const pr::Vector3& p1,
                                                      const pr::Vector3& p2, const pr::Vector3& p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

pr::Vector3 CubicBezierCurvesUtils::CalculateCubeBezierPoint(float t, const pr::Vector3& p0,
                                                             const pr::Vector3& p1, const pr::Vector3& p2,
                                                             const pr::Vector3& p3) {
    return CalculatePosition(p0, p1, p2, p3, t);
}

pr::Vector3 CubicBezierCurvesUtils::CalculateDerivative(const pr::Vector3& p0, const pr::Vector3& p1,
                                                        const pr::Vector3& p2, const pr::Vector3& p3,
                                                        float t) {
    // The result is not of unit length: at t = 0 it is 3 (p1 - p0). The frame step normalizes it
    // before use.
    float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

pr::Vector3 CubicBezierCurvesUtils::GenerateNoise(const pr::Vector3& startPosition, float noiseAmplitude,
                                                  float noiseFreq, float time, float elapsedTime) {
    float fromMiddle = 1 - 2 * time;
    // For `time` in 0..1 the factor before the amplitude is 0 at both ends, 0.75 at 0.25 and 1 at
    // 0.5.
    float envelope = (1 - fromMiddle * fromMiddle) * noiseAmplitude;
    float phase = noiseFreq * elapsedTime;
    return {envelope * PerlinNoise::Noise(startPosition.x, phase),
            envelope * PerlinNoise::Noise(startPosition.y, phase), 0};
}

pr::Quaternion CubicBezierCurvesUtils::GenerateRotationMinimizingFrame(
    const pr::Vector3& position, const pr::Quaternion& rotation, const pr::Vector3& p0, const pr::Vector3& p1,
    const pr::Vector3& p2, const pr::Vector3& p3, float time) {
    using V = pr::Vector3;
    V r = rotation * V::Up();
    V f = rotation * V::Forward();
    V tangent = GeometryMath::Normalized(CalculateDerivative(p0, p1, p2, p3, time));
    V d = CalculatePosition(p0, p1, p2, p3, time) - position;
    // Squared length of the step and divisor of the first reflection, so `position` must differ
    // from the curve's point at `time`.
    float e = V::Dot(d, d);
    V reflectedUp = r - d * ((2 / e) * V::Dot(d, r));
    V reflectedForward = f - d * ((2 / e) * V::Dot(d, f));
    // The second reflection takes the reflected forward onto the new tangent, and the up vector
    // follows. On a straight stretch the first one gives -f, so g is 2f, h is 4 and up comes out
    // unchanged.
    V g = tangent - reflectedForward;
    float h = V::Dot(g, g);
    V up = reflectedUp - g * ((2 / h) * V::Dot(g, reflectedUp));
    return pr::Quaternion::LookRotation(tangent, up);
}

std::vector<pr::Vector3> CubicBezierCurvesUtils::GetCurveImproved(int iterations, const pr::Vector3& point0,
                                                                  const pr::Vector3& point1,
                                                                  const pr::Vector3& point2,
                                                                  const pr::Vector3& point3, float factor,
                                                                  float minDistance) {
    std::vector<pr::Vector3> points;
    if (iterations <= 1) return points;
    float length = (point1 - point2).Magnitude();
    // A longer neighbouring segment raises the divisor and so shortens its pull on the handle.
    // With equal spacing and a factor of 3 both divisors are 6. `point1` and `point2` must differ,
    // as their distance divides here.
    float k1 = factor * (1 + (point0 - point1).Magnitude() / length);
    float k2 = factor * (1 + (point2 - point3).Magnitude() / length);
    pr::Vector3 control1 = point1 + (point2 - point0) / k1;
    pr::Vector3 control2 = point2 + (point1 - point3) / k2;
    float step = 0.1f / static_cast<float>(iterations);
    float extra = 0;
    pr::Vector3 last = point1;
    for (int i = 1; i < iterations; ++i) {
        float along = static_cast<float>(i) / static_cast<float>(iterations);
        if (extra + along > 1) break;
        // Each accepted point pushes later samples on by one more step. With 10 iterations and all
        // accepted, t runs 0.11, 0.22 up to 0.99.
        float t = step + extra + along;
        pr::Vector3 point = CalculatePosition(point1, control1, control2, point2, t);
        // Distance is measured from the last accepted point, at first `point1`, which is itself
        // not in the result.
        if ((last - point).Magnitude() >= minDistance) {
            points.push_back(point);
            extra += step;
            last = point;
        }
    }
    return points;
}

} // namespace Utils
