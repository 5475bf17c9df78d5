#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace pr {

/// A primitive shape in the local frame of its collider: the geometry behind queries and the
/// signed distance function the rope solver collides particles with.
struct ShapeGeometry {
    ShapeType type = ShapeType::Sphere;
    Vector3 center;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f}; ///< box only
    float radius = 0.5f;                   ///< sphere and capsule
    float halfSegment = 0;                 ///< capsule: half the distance between its two cap centres
    int axis = 1;                          ///< capsule: 0 = x, 1 = y, 2 = z

    static ShapeGeometry Box(const Vector3& center, const Vector3& size);
    static ShapeGeometry Sphere(const Vector3& center, float radius);
    /// A capsule of total `height` (cap to cap) along `axis`; a height below 2 radius is a sphere.
    static ShapeGeometry Capsule(const Vector3& center, float radius, float height, int axis);

    /// Distance from the surface, negative inside; `normal` gets the outward direction of growth.
    float SignedDistance(const Vector3& point, Vector3& normal) const;
    /// First entry of a ray (unit direction) within [0, maxDistance]; a ray starting inside misses.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                 Vector3& normal) const;
    /// The local box that holds the shape.
    Bounds LocalBounds() const;
    /// Capsule segment ends (a sphere gives its centre twice).
    void Segment(Vector3& a, Vector3& b) const;
};

} // namespace pr
