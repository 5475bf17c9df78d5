#pragma once

#include "platform/math/Ray.h"

#include <cmath>

namespace pr {

/// A plane through a point with a unit normal; `distance` is from the origin along -normal.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& n, const Vector3& point) : normal(n.Normalized()), distance(-Vector3::Dot(normal, point)) {}

    float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    /// Distance along the ray to the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vector3::Dot(ray.direction, normal);
        if (std::fabs(denom) < Mathf::Epsilon) {
            enter = 0;
            return false;
        }
        enter = -(Vector3::Dot(ray.origin, normal) + distance) / denom;
        return enter > 0;
    }
};

} // namespace pr
