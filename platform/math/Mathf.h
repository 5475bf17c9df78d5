/*
 * Small inline float helpers for clamping, blending, comparing and stepping, on which the vector,
 * colour and rotation types build.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace pr {

/// Scalar helpers shared by the math types.
namespace Mathf {
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1e-6f;

// min must not exceed max, as std::clamp requires.
inline float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float value) {
    // The equal case avoids dividing by zero.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
inline bool Approximately(float a, float b, float tolerance = 1e-5f) { return std::fabs(a - b) <= tolerance; }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself once within reach, so repeated steps cannot overshoot.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Wraps an angle in degrees into [-180, 180).
inline float WrapAngle(float degrees) {
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    // fmod keeps the sign of its input: -190 gives -10, then 350, and returns 170.
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped - 180.0f;
}
} // namespace Mathf

} // namespace pr
