/*
 * Works out whether two placed shapes overlap and, if so, the push that takes the first out of the
 * second. Shapes other than boxes are reduced to a world segment with a radius, while boxes keep
 * their geometry and pose. That choice picks one of three tests: separating axes for two boxes, a
 * search along the segment for a box and a round shape, and closest points for two round shapes.
 * No state is kept between calls, and the result is written only when the answer is true.
 */
#include "platform/physics/ShapePenetration.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pr {
namespace {

/// A shape as a core (point, segment or box) grown by a radius.
struct WorldCore {
    // When this is true the other fields keep their defaults, so callers must test it before using
    // the ends or the radius.
    bool isBox = false;
    Vector3 a, b; // segment ends in the world (equal for a sphere)
    float radius = 0;
};

WorldCore CoreOf(const ShapeGeometry& shape, const Pose& pose) {
    WorldCore core;
    core.isBox = shape.type == ShapeType::Box;
    if (core.isBox) return core;
    Vector3 a, b;
    shape.Segment(a, b);
    core.a = pose.TransformPoint(a);
    core.b = pose.TransformPoint(b);
    core.radius = shape.radius;
    return core;
}

/// Box signed distance of a world point, with the outward normal in the world.
float BoxDistance(const ShapeGeometry& box, const Pose& pose, const Vector3& world, Vector3& normal) {
    Vector3 localNormal;
    float d = box.SignedDistance(pose.InverseTransformPoint(world), localNormal);
    normal = pose.TransformDirection(localNormal);
    return d;
}

/// The point of a segment nearest to (or deepest in) the box; the box distance is convex along it.
Vector3 DeepestPointOfSegment(const ShapeGeometry& box, const Pose& pose, const Vector3& a,
                              const Vector3& b) {
    Vector3 n;
    // Each pass cuts a third off the range, so about 35 passes reach the 1e-6 width and 48 is just
    // a cap.
    float lo = 0, hi = 1;
    for (int i = 0; i < 48 && hi - lo > 1e-6f; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        float d1 = BoxDistance(box, pose, Vector3::LerpUnclamped(a, b, m1), n);
        float d2 = BoxDistance(box, pose, Vector3::LerpUnclamped(a, b, m2), n);
        // Convexity makes the cut valid: if m1 is no farther than m2, a minimum lies at or below
        // m2. A segment of zero length ties every time and still ends on its one point.
        if (d1 <= d2)
            hi = m2;
        else
            lo = m1;
    }
    return Vector3::LerpUnclamped(a, b, (lo + hi) * 0.5f);
}

bool RoundCoreAgainstBox(const WorldCore& core, const ShapeGeometry& box, const Pose& boxPose,
                         Penetration& out) {
    Vector3 p = DeepestPointOfSegment(box, boxPose, core.a, core.b);
    Vector3 normal;
    // The distance is negative inside the box, which adds to the push. With radius 0.5, a point
    // 0.2 outside gives 0.3 and a point 0.1 inside gives 0.6.
    float overlap = core.radius - BoxDistance(box, boxPose, p, normal);
    if (overlap <= 0) return false;
    out.direction = normal;
    out.distance = overlap;
    return true;
}

std::array<Vector3, 3> BoxAxes(const Pose& pose) {
    return {pose.TransformDirection(Vector3::Right()), pose.TransformDirection(Vector3::Up()),
            pose.TransformDirection(Vector3::Forward())};
}

// Half the length of the box's shadow on `l`, which must be a unit vector. Half extents of 1 along
// x and y give about 1.41 on the diagonal between them.
float ProjectedRadius(const std::array<Vector3, 3>& axes, const Vector3& half, const Vector3& l) {
    return half.x * std::fabs(Vector3::Dot(axes[0], l)) + half.y * std::fabs(Vector3::Dot(axes[1], l)) +
           half.z * std::fabs(Vector3::Dot(axes[2], l));
}

bool BoxAgainstBox(const ShapeGeometry& a, const Pose& pa, const ShapeGeometry& b, const Pose& pb,
                   Penetration& out) {
    // Two boxes are apart exactly when some axis separates their shadows, and it is enough to try
    // the three face axes of each and the nine cross products of their edges.
    auto axesA = BoxAxes(pa), axesB = BoxAxes(pb);
    Vector3 ca = pa.TransformPoint(a.center), cb = pb.TransformPoint(b.center);
    std::array<Vector3, 15> candidates;
    int count = 0;
    for (const auto& v : axesA)
        candidates[count++] = v;
    for (const auto& v : axesB)
        candidates[count++] = v;
    for (const auto& u : axesA)
        for (const auto& v : axesB)
            candidates[count++] = Vector3::Cross(u, v);
    float best = INFINITY;
    Vector3 bestAxis;
    for (const Vector3& raw : candidates) {
        // Cross products are shorter than 1 unless the edges are at right angles, and without the
        // division their overlaps would come out too small and win wrongly.
        float len = raw.Magnitude();
        if (len < 1e-5f) continue; // parallel edges give no new axis
        Vector3 l = raw / len;
        // With shadow radii of 1 and 1 and centres 1.5 apart along `l`, the overlap is 0.5.
        float overlap = ProjectedRadius(axesA, a.halfExtents, l) + ProjectedRadius(axesB, b.halfExtents, l) -
                        std::fabs(Vector3::Dot(cb - ca, l));
        if (overlap <= 0) return false;
        // The strict comparison keeps the earlier axis on a tie, so face axes go before edge
        // pairs. The sign is chosen so that the push points from b towards a.
        if (overlap < best) best = overlap, bestAxis = Vector3::Dot(ca - cb, l) < 0 ? -l : l;
    }
    out.direction = bestAxis;
    out.distance = best;
    return true;
}

} // namespace

void ClosestParametersOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                                 float& s, float& t) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    s = 0, t = 0;
    const float eps = 1e-12f;
    if (a <= eps && e <= eps) return;
    // The first segment is a single point, so its projection on the second is the answer. This
    // also keeps the divisions by `a` below away from zero.
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    float c = Vector3::Dot(d1, r);
    if (e <= eps) {
        s = std::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
    // Parallel segments have no single crossing to solve for, so the search starts from the first
    // segment's start and the steps below correct it.
    s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
    t = (b * s + f) / e;
    // Clamping `t` moves the second point, so `s` must be solved again for that end. For x from 0
    // to 4 against x from 2 to 6 on a parallel line, s = 0 gives t = -0.5; t becomes 0 and s
    // becomes 0.5, which is x = 2.
    if (t < 0)
        t = 0, s = std::clamp(-c / a, 0.0f, 1.0f);
    else if (t > 1)
        t = 1, s = std::clamp((b - c) / a, 0.0f, 1.0f);
}

void ClosestPointsOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                             Vector3& onFirst, Vector3& onSecond) {
    float s, t;
    ClosestParametersOfSegments(p1, q1, p2, q2, s, t);
    onFirst = p1 + (q1 - p1) * s;
    onSecond = p2 + (q2 - p2) * t;
}

bool ComputeShapePenetration(const ShapeGeometry& a, const Pose& poseA, const ShapeGeometry& b,
                             const Pose& poseB, Penetration& result) {
    WorldCore ca = CoreOf(a, poseA), cb = CoreOf(b, poseB);
    if (ca.isBox && cb.isBox) return BoxAgainstBox(a, poseA, b, poseB, result);
    if (cb.isBox) return RoundCoreAgainstBox(ca, b, poseB, result);
    if (ca.isBox) {
        if (!RoundCoreAgainstBox(cb, a, poseA, result)) return false;
        // The call above had the roles swapped and found the push for b out of a, so it is turned
        // round.
        result.direction = -result.direction;
        return true;
    }
    Vector3 pa, pb;
    ClosestPointsOfSegments(ca.a, ca.b, cb.a, cb.b, pa, pb);
    Vector3 delta = pa - pb;
    float dist = delta.Magnitude();
    float overlap = ca.radius + cb.radius - dist;
    if (overlap <= 0) return false;
    // When the segments meet there is no direction between the closest points, so up is used and
    // the division by zero is avoided.
    result.direction = dist > 1e-7f ? delta / dist : Vector3::Up();
    result.distance = overlap;
    return true;
}

} // namespace pr
