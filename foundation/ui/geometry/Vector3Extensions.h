#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace pr {
class Transform;
}

/// Functions on 3D vectors of the utility library. Angles are degrees.
class Vector3Extensions final {
public:
    static pr::Vector2 GetXZ(const pr::Vector3& v) { return {v.x, v.z}; }
    static pr::Vector3 Get0YZ(const pr::Vector3& v) { return {0, v.y, v.z}; }
    static pr::Vector3 GetX0Z(const pr::Vector3& v) { return {v.x, 0, v.z}; }
    static pr::Vector3 GetXY0(const pr::Vector3& v) { return {v.x, v.y, 0}; }
    static pr::Vector3 SetX(const pr::Vector3& v, float x) { return {x, v.y, v.z}; }
    static pr::Vector3 SetY(const pr::Vector3& v, float y) { return {v.x, y, v.z}; }
    static pr::Vector3 SetZ(const pr::Vector3& v, float z) { return {v.x, v.y, z}; }
    static pr::Vector3 AddX(const pr::Vector3& v, float x) { return {v.x + x, v.y, v.z}; }
    static pr::Vector3 AddY(const pr::Vector3& v, float y) { return {v.x, v.y + y, v.z}; }
    static pr::Vector3 AddZ(const pr::Vector3& v, float z) { return {v.x, v.y, v.z + z}; }
    /// Every component differs by at most `sigma`.
    static bool IsApproximate(const pr::Vector3& a, const pr::Vector3& b, float sigma = 0.001f);
    /// Each component clamped to [-e, e] with e the same component of `extends`.
    static pr::Vector3 Clamp(const pr::Vector3& vector, const pr::Vector3& extends);

    /// atan2(y, x) of the normalized direction, rounded to a whole degree (halves to even): -180..180.
    static int GetAngleFromVector180(const pr::Vector3& direction);
    /// atan2(y, x) in [0, 360).
    static float GetAngleFromVectorXY(const pr::Vector3& direction);
    /// atan2(x, z) in [0, 360): 0 along +z, 90 along +x.
    static float GetAngleFromVectorXZ(const pr::Vector3& direction);
    /// The vector turned by the rotation of those Euler angles.
    static pr::Vector3 Rotate(const pr::Vector3& vector, const pr::Vector3& eulerVector);
    /// Turned about y by the x-z angle of `direction`.
    static pr::Vector3 RotateY(const pr::Vector3& vector, const pr::Vector3& direction);
    /// x' = x cos a - z sin a, z' = z cos a + x sin a; y unchanged.
    static pr::Vector3 RotateXZ(const pr::Vector3& inputVector, float angleDegrease);

    /// The mean world position; the list must not be empty.
    static pr::Vector3 GetCentralPosition(const std::vector<pr::Transform*>& transforms);
    /// The largest distance between two of the positions; 0 for fewer than two.
    static float FindMaxDistance(const std::vector<pr::Transform*>& transforms);
    /// dot(value - from, to - from) / |to - from|^2; `from` and `to` must differ.
    static float InverseLerp(const pr::Vector3& value, const pr::Vector3& from, const pr::Vector3& to);
    static pr::Vector3 Remap(const pr::Vector3& value, const pr::Vector3& inMin, const pr::Vector3& inMax,
                             const pr::Vector3& outMin, const pr::Vector3& outMax);
    /// A rotation between two, by where `value` lies between `inMin` and `inMax` (normalized
    /// interpolation the shorter way).
    static pr::Quaternion Remap(float value, float inMin, float inMax, const pr::Quaternion& outMin,
                                const pr::Quaternion& outMax);
};
