#include "platform/ropes/RopeSolver.h"
#include "platform/ropes/RopeSolverMath.h"

#include "platform/physics/ShapePenetration.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

/// Where along the segment [a, b] (shape-local) the shape is nearest, as a fraction.
float NearestAlongSegment(const ShapeGeometry& shape, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    if (len2 < 1e-12f) return 0;
    if (shape.type != ShapeType::Box) {
        Vector3 c0, c1, onSegment, onCore;
        shape.Segment(c0, c1);
        ClosestPointsOfSegments(a, b, c0, c1, onSegment, onCore);
        return std::clamp(Vector3::Dot(onSegment - a, ab) / len2, 0.0f, 1.0f);
    }
    // The box distance is convex along a line: a short ternary search finds its low point.
    Vector3 n;
    float lo = 0, hi = 1;
    for (int i = 0; i < 12; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (shape.SignedDistance(a + ab * m1, n) <= shape.SignedDistance(a + ab * m2, n))
            hi = m2;
        else
            lo = m1;
    }
    return 0.5f * (lo + hi);
}

} // namespace

using namespace rope_math;

void RopeSolver::Push(int collider, int particle, const Vector3& correction, const Vector3& at, float h) {
    int body = _colliderStates[static_cast<std::size_t>(collider)].body;
    float w = _w[static_cast<std::size_t>(particle)];
    if (body < 0 || w == 0) return;
    // The body takes the opposite of the impulse that moved the particle.
    Vector3 impulse = correction * (-1.0f / (w * h));
    BodyPush& push = _pushes[static_cast<std::size_t>(body)];
    push.linear += impulse;
    push.angular += Vector3::Cross(at - push.origin, impulse);
}

void RopeSolver::SolveColliderPairs(float h) {
    for (const Pair& pair : _colliderPairs)
        SolveColliderContact(pair.a, pair.a, pair.b, h, false);
    // A stretched element can straddle a pin with both ends outside it: push its middle out too.
    for (const ElementPair& pair : _elementPairs)
        SolveColliderContact(pair.a, pair.b, pair.collider, h, true);
}

void RopeSolver::SolveColliderContact(int particleA, int particleB, int collider, float h,
                                      bool interiorOnly) {
    auto& x = _particles.positions;
    auto& prev = _particles.prevPositions;
    auto a = static_cast<std::size_t>(particleA), b = static_cast<std::size_t>(particleB);
    const bool single = a == b;
    float wa = _w[a], wb = single ? 0.0f : _w[b];
    if (wa == 0 && wb == 0) return;
    const ColliderState& state = _colliderStates[static_cast<std::size_t>(collider)];
    // Nearest surface point at the substep's start, carried along with the collider: a moving
    // collider sweeps ropes ahead of it instead of jumping past them.
    Vector3 qa = state.rot0.Transposed(XYZ(prev[a]) - state.pos0);
    Vector3 qb = single ? qa : state.rot0.Transposed(XYZ(prev[b]) - state.pos0);
    float t = single ? 0.0f : NearestAlongSegment(state.shape, qa, qb);
    if (interiorOnly && (t <= 0.0f || t >= 1.0f)) return; // the ends have their own contacts
    Vector3 localNormal;
    Vector3 q = Vector3::LerpUnclamped(qa, qb, t);
    float d = state.shape.SignedDistance(q, localNormal);
    Vector3 surface0 = q - localNormal * d;
    Vector3 surface = state.pos1 + state.rot1 * surface0;
    Vector3 n = state.rot1 * localNormal;
    Vector3 xa = XYZ(x[a]), xb = XYZ(x[b]);
    Vector3 point = Vector3::LerpUnclamped(xa, xb, t);
    float radius = _particles.radius[a] + (_particles.radius[b] - _particles.radius[a]) * t;
    float c = Vector3::Dot(point - surface, n) - radius;
    if (c >= 0) return;
    float ga = 1 - t, gb = t;
    float wSum = wa * ga * ga + wb * gb * gb;
    if (wSum == 0) return;
    Vector3 move = n * -c;
    // Positional friction on the contact point, relative to the moving surface.
    Vector3 before = Vector3::LerpUnclamped(XYZ(prev[a]), XYZ(prev[b]), t);
    Vector3 slide = (point + move - before) - (surface - (state.pos0 + state.rot0 * surface0));
    slide -= n * Vector3::Dot(slide, n);
    move -= slide * FrictionShare(slide.SqrMagnitude(), 0.5f * (_friction[a] + _friction[b]) * -c);
    Vector3 corrA = move * (wa * ga / wSum);
    SetXYZ(x[a], xa + corrA);
    Push(collider, particleA, corrA, surface, h);
    if (single) return;
    Vector3 corrB = move * (wb * gb / wSum);
    SetXYZ(x[b], xb + corrB);
    Push(collider, particleB, corrB, surface, h);
}

void RopeSolver::SolveSegmentPairs() {
    Vector4* x = _particles.positions.data();
    const Vector4* prev = _particles.prevPositions.data();
    const float* w = _w.data();
    const float* radius = _particles.radius.data();
    const float* friction = _friction.data();
    for (const SegmentPair& pair : _segmentPairs) {
        const int a0 = pair.a0, a1 = pair.a1, b0 = pair.b0, b1 = pair.b1;
        const float wa0 = w[a0], wa1 = w[a1], wb0 = w[b0], wb1 = w[b1];
        if (wa0 + wa1 + wb0 + wb1 == 0) continue;
        // Where the two capsules were closest at the substep's start fixes the contact points and
        // the normal, so a capsule that would jump through the other within the substep ends on the
        // wrong side of that plane and is pushed back (a speculative contact).
        const Vector3 pa0 = XYZ(prev[a0]), pa1 = XYZ(prev[a1]), pb0 = XYZ(prev[b0]), pb1 = XYZ(prev[b1]);
        float u, v;
        ClosestParametersOfSegments(pa0, pa1, pb0, pb1, u, v);
        const Vector3 startA = pa0 + (pa1 - pa0) * u, startB = pb0 + (pb1 - pb0) * v;
        Vector3 n = startA - startB;
        const Vector3 xa0 = XYZ(x[a0]), xa1 = XYZ(x[a1]), xb0 = XYZ(x[b0]), xb1 = XYZ(x[b1]);
        const Vector3 xa = xa0 + (xa1 - xa0) * u, xb = xb0 + (xb1 - xb0) * v;
        const float reach =
            radius[a0] + (radius[a1] - radius[a0]) * u + radius[b0] + (radius[b1] - radius[b0]) * v;
        // Most listed pairs are apart along that normal: tell without a square root.
        float along = Vector3::Dot(xa - xb, n);
        if (along > 0 && along * along >= reach * reach * n.SqrMagnitude()) continue;
        float len0 = n.Magnitude();
        if (len0 < 1e-7f) {
            n = xa - xb;
            len0 = n.Magnitude();
            if (len0 < 1e-7f) continue;
        }
        n /= len0;
        const float c = Vector3::Dot(xa - xb, n) - reach;
        if (c >= 0) continue;
        const float ga0 = 1 - u, ga1 = u, gb0 = 1 - v, gb1 = v;
        const float wSum = wa0 * ga0 * ga0 + wa1 * ga1 * ga1 + wb0 * gb0 * gb0 + wb1 * gb1 * gb1;
        if (wSum == 0) continue;
        // The relative move of the two contact points: out along the normal, less the sliding
        // friction holds back.
        Vector3 move = n * -c;
        Vector3 slide = (xa - startA) - (xb - startB) + move;
        slide -= n * Vector3::Dot(slide, n);
        move -= slide * FrictionShare(slide.SqrMagnitude(), 0.5f * (friction[a0] + friction[b0]) * -c);
        const Vector3 step = move / wSum;
        SetXYZ(x[a0], xa0 + step * (wa0 * ga0));
        if (a1 != a0) SetXYZ(x[a1], XYZ(x[a1]) + step * (wa1 * ga1));
        SetXYZ(x[b0], xb0 - step * (wb0 * gb0));
        if (b1 != b0) SetXYZ(x[b1], XYZ(x[b1]) - step * (wb1 * gb1));
    }
}

} // namespace pr
