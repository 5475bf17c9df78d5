/*
 * Measures distances and crossings in the plane, building on the distance from a point to a
 * segment. The segment and triangle distances first look for a crossing or a contained point,
 * which gives 0; otherwise some end point is part of a nearest pair, so the smallest of a few
 * point distances is exact.
 */
#include "tools/level_tool/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

using pr::Vector2;

float PlaneGeometry::PointSegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSquared = Vector2::Dot(ab, ab);
    // The share along a-b is clamped to the segment: a = (0,0), b = (4,0), p = (6,3) give 24/16 =
    // 1.5, clamped to 1, so b is nearest. A zero-length segment counts as the point a.
    float t = lengthSquared > 0 ? std::clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

std::optional<PlaneGeometry::Crossing> PlaneGeometry::Cross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    Vector2 r = b - a, s = d - c;
    float denominator = Vector2::Cross(r, s);
    float lengths = r.Magnitude() * s.Magnitude();
    if (lengths <= 0 || std::fabs(denominator) < 1e-6f * lengths) return std::nullopt;
    float t = Vector2::Cross(c - a, s) / denominator;
    float u = Vector2::Cross(c - a, r) / denominator;
    // Segments that only touch at an end do not cross; SegmentDistance still finds 0 for them
    // through the end points.
    if (t <= 0 || t >= 1 || u <= 0 || u >= 1) return std::nullopt;
    return Crossing{t, u, a + r * t, std::fabs(denominator) / lengths};
}

float PlaneGeometry::SegmentDistance(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (Cross(a, b, c, d)) return 0;
    return std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d),
                     PointSegmentDistance(c, a, b), PointSegmentDistance(d, a, b)});
}

bool PlaneGeometry::Contains(const Triangle& t, Vector2 p) {
    float d0 = Vector2::Cross(t[1] - t[0], p - t[0]);
    float d1 = Vector2::Cross(t[2] - t[1], p - t[1]);
    float d2 = Vector2::Cross(t[0] - t[2], p - t[2]);
    bool hasNegative = d0 < 0 || d1 < 0 || d2 < 0;
    bool hasPositive = d0 > 0 || d1 > 0 || d2 > 0;
    // Zeros count for neither sign, so edges belong to the triangle, and either winding works.
    return !(hasNegative && hasPositive);
}

float PlaneGeometry::PointTriangleDistance(Vector2 p, const Triangle& t) {
    if (Contains(t, p)) return 0;
    return std::min({PointSegmentDistance(p, t[0], t[1]), PointSegmentDistance(p, t[1], t[2]),
                     PointSegmentDistance(p, t[2], t[0])});
}

float PlaneGeometry::SegmentTriangleDistance(Vector2 a, Vector2 b, const Triangle& t) {
    // A segment wholly inside crosses no edge, so without this test it would get its distance to
    // the edges.
    if (Contains(t, a) || Contains(t, b)) return 0;
    return std::min({SegmentDistance(a, b, t[0], t[1]), SegmentDistance(a, b, t[1], t[2]),
                     SegmentDistance(a, b, t[2], t[0])});
}

PlaneGeometry::Box PlaneGeometry::Box::Around(std::initializer_list<Vector2> points) {
    Box box{*points.begin(), *points.begin()};
    for (Vector2 p : points) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}
