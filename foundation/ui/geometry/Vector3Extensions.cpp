/*
 * Compares, clamps, measures, turns and remaps 3D vectors, and summarizes the positions of
 * transforms. Turning by a direction goes through its x-z angle and then an Euler rotation. Both
 * remaps first reduce the input to a fraction in 0..1 and then blend the outputs, by vector
 * arithmetic or by normalized quaternion interpolation.
 */
#include "foundation/ui/geometry/Vector3Extensions.h"

#include "foundation/ui/geometry/GeometryMath.h"
#include "foundation/ui/geometry/MathExtensions.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
// One added turn is enough because atan2 stays within -180..180; -90 becomes 270.
float WrapToPositive(float degrees) { return degrees < 0 ? degrees + 360.0f : degrees; }

/// Interpolates the four components and normalizes, flipping the end to take the shorter way.
pr::Quaternion NormalizedLerp(const pr::Quaternion& a, const pr::Quaternion& b, float t) {
    t = pr::Mathf::Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product means the
    // flipped end is nearer.
    float sign = pr::Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
    pr::Quaternion mixed{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                         a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t};
    // A blend of two different unit quaternions is shorter than 1, so it is brought back to unit
    // length.
    return mixed.Normalized();
}
} // namespace

bool Vector3Extensions::IsApproximate(const pr::Vector3& a, const pr::Vector3& b, float sigma) {
    return std::fabs(a.x - b.x) <= sigma && std::fabs(a.y - b.y) <= sigma && std::fabs(a.z - b.z) <= sigma;
}

pr::Vector3 Vector3Extensions::Clamp(const pr::Vector3& vector, const pr::Vector3& extends) {
    // The components of `extends` must not be negative, since std::clamp needs its lower bound to
    // be no greater than its upper one.
    return {std::clamp(vector.x, -extends.x, extends.x), std::clamp(vector.y, -extends.y, extends.y),
            std::clamp(vector.z, -extends.z, extends.z)};
}

int Vector3Extensions::GetAngleFromVector180(const pr::Vector3& direction) {
    pr::Vector3 normalized = GeometryMath::Normalized(direction);
    float degrees = std::atan2(normalized.y, normalized.x) * GeometryMath::Rad2Deg;
    return static_cast<int>(std::nearbyint(degrees));
}

float Vector3Extensions::GetAngleFromVectorXY(const pr::Vector3& direction) {
    return WrapToPositive(std::atan2(direction.y, direction.x) * GeometryMath::Rad2Deg);
}

float Vector3Extensions::GetAngleFromVectorXZ(const pr::Vector3& direction) {
    // x comes first here, unlike in the XY version, so that the angle counts from +z. RotateY
    // passes it on as the y Euler angle.
    return WrapToPositive(std::atan2(direction.x, direction.z) * GeometryMath::Rad2Deg);
}

pr::Vector3 Vector3Extensions::Rotate(const pr::Vector3& vector, const pr::Vector3& eulerVector) {
    return pr::Quaternion::Euler(eulerVector) * vector;
}

pr::Vector3 Vector3Extensions::RotateY(const pr::Vector3& vector, const pr::Vector3& direction) {
    return Rotate(vector, {0, GetAngleFromVectorXZ(direction), 0});
}

pr::Vector3 Vector3Extensions::RotateXZ(const pr::Vector3& inputVector, float angleDegrease) {
    float radians = angleDegrease * GeometryMath::Deg2Rad;
    float cosine = std::cos(radians), sine = std::sin(radians);
    // A positive angle turns +x towards +z: 90 degrees takes (1, 0, 0) to about (0, 0, 1).
    return {inputVector.x * cosine - inputVector.z * sine, inputVector.y,
            inputVector.z * cosine + inputVector.x * sine};
}

pr::Vector3 Vector3Extensions::GetCentralPosition(const std::vector<pr::Transform*>& transforms) {
    pr::Vector3 sum;
    // World positions are summed, and every pointer in the list must be valid.
    for (const pr::Transform* transform : transforms)
        sum += transform->Position();
    return sum / static_cast<float>(transforms.size());
}

float Vector3Extensions::FindMaxDistance(const std::vector<pr::Transform*>& transforms) {
    float largest = 0;
    // Starting j after i visits each pair once: 5 transforms take 10 distances, and the cost grows
    // with the square of the list.
    for (size_t i = 0; i < transforms.size(); ++i)
        for (size_t j = i + 1; j < transforms.size(); ++j)
            largest = std::max(largest,
                               pr::Vector3::Distance(transforms[i]->Position(), transforms[j]->Position()));
    return largest;
}

float Vector3Extensions::InverseLerp(const pr::Vector3& value, const pr::Vector3& from,
                                     const pr::Vector3& to) {
    pr::Vector3 span = to - from;
    // The value is projected on the line and not clamped: from (0, 0, 0) to (10, 0, 0), the value
    // (15, 3, 0) gives 1.5.
    return pr::Vector3::Dot(value - from, span) / pr::Vector3::Dot(span, span);
}

pr::Vector3 Vector3Extensions::Remap(const pr::Vector3& value, const pr::Vector3& inMin,
                                     const pr::Vector3& inMax, const pr::Vector3& outMin,
                                     const pr::Vector3& outMax) {
    // Clamping keeps the result between the outputs, so a fraction of 1.5 gives `outMax`. `inMin`
    // and `inMax` must differ.
    return outMin + (outMax - outMin) * pr::Mathf::Clamp01(InverseLerp(value, inMin, inMax));
}

pr::Quaternion Vector3Extensions::Remap(float value, float inMin, float inMax, const pr::Quaternion& outMin,
                                        const pr::Quaternion& outMax) {
    // Equal input bounds give the factor 0 and so the rotation `outMin`.
    return NormalizedLerp(outMin, outMax, MathExtensions::RemapFactor(value, inMin, inMax));
}
