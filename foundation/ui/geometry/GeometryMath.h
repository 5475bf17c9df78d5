#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

/// The conventions the geometry functions share: degrees to radians and back, and normalizing that
/// gives the zero vector for lengths of 1e-5 or less.
namespace GeometryMath {
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float kNormalizeEpsilon = 1e-5f;

inline pr::Vector2 Normalized(pr::Vector2 v) {
    float length = v.Magnitude();
    return length > kNormalizeEpsilon ? v / length : pr::Vector2::Zero();
}
inline pr::Vector3 Normalized(const pr::Vector3& v) {
    float length = v.Magnitude();
    return length > kNormalizeEpsilon ? v / length : pr::Vector3::Zero();
}
} // namespace GeometryMath
