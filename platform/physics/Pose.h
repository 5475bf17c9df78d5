#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace pr {

/// A rigid placement: rotation then translation.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Vector3 TransformPoint(const Vector3& local) const { return position + rotation * local; }
    Vector3 TransformDirection(const Vector3& local) const { return rotation * local; }
    Vector3 InverseTransformPoint(const Vector3& world) const {
        return Quaternion::Inverse(rotation) * (world - position);
    }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation) * world;
    }
    /// This pose followed by a pose given relative to it.
    Pose operator*(const Pose& local) const {
        return {TransformPoint(local.position), (rotation * local.rotation).Normalized()};
    }
    /// A pose between two others; `t` in [0, 1].
    static Pose Lerp(const Pose& a, const Pose& b, float t) {
        return {Vector3::LerpUnclamped(a.position, b.position, t),
                Quaternion::Slerp(a.rotation, b.rotation, t)};
    }
    bool operator==(const Pose&) const = default;
};

} // namespace pr
