/*
 * Answers distance, ray and bounds questions for the three primitives in their local frame. A
 * sphere is a point with a radius and a capsule a segment with a radius, so both share the same
 * sphere helpers, while a box is worked out axis by axis. The factories store nonnegative sizes
 * and a valid axis, which the other methods rely on. Ray directions must have unit length for the
 * results to be true distances.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

Vector3 AxisVector(int axis) {
    Vector3 v;
    v[axis] = 1;
    return v;
}

float PointSegmentDistance(const Vector3& p, const Vector3& a, const Vector3& b, Vector3& closest) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // A segment without length, as in a capsule no taller than its diameter, takes t = 0 instead
    // of dividing by zero.
    float t = len2 > 0 ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    closest = a + ab * t;
    return Vector3::Distance(p, closest);
}

float SphereSignedDistance(const Vector3& p, const Vector3& c, float r, Vector3& normal) {
    Vector3 d = p - c;
    float len = d.Magnitude();
    // At the centre no direction stands out, so up is used to keep the normal at unit length.
    normal = len > 1e-7f ? d / len : Vector3::Up();
    return len - r;
}

bool RaySphere(const Vector3& o, const Vector3& dir, const Vector3& c, float r, float& t) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, dir);
    float cc = Vector3::Dot(m, m) - r * r;
    // The origin is outside and the ray heads away.
    if (cc > 0 && b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    // Takes the nearer root. Starting 5 from the centre and aiming at it with r = 1 gives b = -5,
    // cc = 24, disc = 1 and t = 4. From inside, this root is negative and the ray misses.
    t = -b - std::sqrt(disc);
    return t >= 0;
}

} // namespace

ShapeGeometry ShapeGeometry::Box(const Vector3& center, const Vector3& size) {
    ShapeGeometry s;
    s.type = ShapeType::Box;
    s.center = center;
    s.halfExtents = Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
    return s;
}

ShapeGeometry ShapeGeometry::Sphere(const Vector3& center, float radius) {
    ShapeGeometry s;
    s.type = ShapeType::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

ShapeGeometry ShapeGeometry::Capsule(const Vector3& center, float radius, float height, int axis) {
    ShapeGeometry s;
    s.type = ShapeType::Capsule;
    s.center = center;
    s.radius = std::fabs(radius);
    // Height 2 with radius 0.5 gives 0.5; height 0.6 would give -0.2 and is held at 0.
    s.halfSegment = std::max(0.0f, std::fabs(height) * 0.5f - s.radius);
    s.axis = std::clamp(axis, 0, 2);
    return s;
}

void ShapeGeometry::Segment(Vector3& a, Vector3& b) const {
    Vector3 offset = type == ShapeType::Capsule ? AxisVector(axis) * halfSegment : Vector3::Zero();
    a = center - offset;
    b = center + offset;
}

float ShapeGeometry::SignedDistance(const Vector3& point, Vector3& normal) const {
    switch (type) {
    case ShapeType::Sphere:
        return SphereSignedDistance(point, center, radius, normal);
    case ShapeType::Capsule: {
        Vector3 a, b, closest;
        Segment(a, b);
        PointSegmentDistance(point, a, b, closest);
        return SphereSignedDistance(point, closest, radius, normal);
    }
    case ShapeType::Box:
        break;
    }
    Vector3 p = point - center;
    Vector3 q{std::fabs(p.x) - halfExtents.x, std::fabs(p.y) - halfExtents.y, std::fabs(p.z) - halfExtents.z};
    if (q.x > 0 || q.y > 0 || q.z > 0) {
        Vector3 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f)};
        float len = outside.Magnitude();
        // copysign restores the side that fabs removed. With half extents of 1, the point (4, 5,
        // 0) gives q = (3, 4, -1), length 5 and normal (0.6, 0.8, 0).
        normal = Vector3{std::copysign(outside.x, p.x), std::copysign(outside.y, p.y),
                         std::copysign(outside.z, p.z)} /
                 len;
        return len;
    }
    // Inside: the nearest face decides; ties go to the lower axis so the answer is reproducible.
    int best = 0;
    if (q.y > q[best]) best = 1;
    if (q.z > q[best]) best = 2;
    normal = Vector3::Zero();
    normal[best] = p[best] < 0 ? -1.0f : 1.0f;
    // No component of q is positive here, so the largest belongs to the nearest face and the
    // result is zero or negative.
    return q[best];
}

bool ShapeGeometry::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            float& distance, Vector3& normal) const {
    float t = 0;
    switch (type) {
    case ShapeType::Sphere:
        if (!RaySphere(origin, direction, center, radius, t) || t > maxDistance) return false;
        distance = t;
        // Called for the normal alone; the returned distance is about zero at the hit point.
        SignedDistance(origin + direction * t, normal);
        return true;
    case ShapeType::Capsule: {
        Vector3 n;
        // Without this test, a ray starting in the cylinder part could report a cap sphere's
        // surface inside the capsule.
        if (SignedDistance(origin, n) <= 0) return false;
        Vector3 a, b;
        Segment(a, b);
        float best = maxDistance;
        bool hit = false;
        // Whole spheres are tested. A ray from outside that meets the inner half of one has
        // already entered the capsule elsewhere, and that smaller t wins.
        for (const Vector3& cap : {a, b}) {
            if (RaySphere(origin, direction, cap, radius, t) && t <= best) best = t, hit = true;
        }
        // Side of the cylinder between the caps.
        Vector3 axisDir = AxisVector(axis);
        Vector3 m = origin - a;
        float md = Vector3::Dot(m, axisDir), nd = Vector3::Dot(direction, axisDir);
        // Removing the parts along the axis leaves a line against a circle. dPerp is generally
        // shorter than 1, so qa stays in the quadratic.
        Vector3 mPerp = m - axisDir * md, dPerp = direction - axisDir * nd;
        float qa = dPerp.SqrMagnitude(), qb = Vector3::Dot(mPerp, dPerp),
              qc = mPerp.SqrMagnitude() - radius * radius;
        float disc = qb * qb - qa * qc;
        // A ray parallel to the axis has qa near zero and can enter only through a cap.
        if (qa > 1e-12f && disc >= 0) {
            t = (-qb - std::sqrt(disc)) / qa;
            float along = md + nd * t;
            // along is measured from end a, so the side covers 0 to twice halfSegment.
            if (t >= 0 && t <= best && along >= 0 && along <= 2 * halfSegment) best = t, hit = true;
        }
        if (!hit) return false;
        distance = best;
        SignedDistance(origin + direction * best, normal);
        return true;
    }
    case ShapeType::Box:
        break;
    }
    Vector3 lo = center - halfExtents, hi = center + halfExtents;
    // Each axis narrows the span [tNear, tFar] in which the ray is between both faces. For a box
    // of half extents 1 at the origin, a ray from x = -5 along +x gets 4 to 6 and hits at 4 with
    // normal -x.
    float tNear = 0, tFar = maxDistance;
    int nearAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so it only has to start between them;
        // this also avoids dividing by zero.
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float inv = 1.0f / direction[i];
        float t0 = (lo[i] - origin[i]) * inv, t1 = (hi[i] - origin[i]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        // The strict comparison keeps the lower axis when a ray enters exactly at an edge.
        if (t0 > tNear) tNear = t0, nearAxis = i;
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    if (nearAxis < 0) return false; // the origin lies inside the box
    distance = tNear;
    normal = Vector3::Zero();
    normal[nearAxis] = direction[nearAxis] > 0 ? -1.0f : 1.0f;
    return true;
}

Bounds ShapeGeometry::LocalBounds() const {
    switch (type) {
    case ShapeType::Box:
        return Bounds(center, halfExtents * 2.0f);
    case ShapeType::Sphere:
        return Bounds(center, Vector3::One() * (2 * radius));
    case ShapeType::Capsule:
        break;
    }
    Vector3 size = Vector3::One() * (2 * radius);
    // Radius 0.5 and halfSegment 0.5 along y give the size (1, 2, 1).
    size[axis] += 2 * halfSegment;
    return Bounds(center, size);
}

} // namespace pr
