#pragma once

#include "platform/math/Vector3.h"

#include <vector>

/// Point-in-polygon and segment tests on the x-z plane (y is ignored).
class PolygonExtensions final {
public:
    static bool IsInsidePolygon(const pr::Vector3& position, const std::vector<pr::Vector3>& polygon);
    /// The crossing test over the first `vertices` points; false for fewer than three.
    static bool IsInsidePolygon(const std::vector<pr::Vector3>& polygon, int vertices,
                                const pr::Vector3& position);
    /// Whether segment p1-q1 meets segment p2-q2.
    static bool DoIntersect(const pr::Vector3& p1, const pr::Vector3& q1, const pr::Vector3& p2,
                            const pr::Vector3& q2);
    /// 0 when p, q, r are in a line, 1 when v > 0, 2 otherwise, with
    /// v = (q.z - p.z)(r.x - q.x) - (q.x - p.x)(r.z - q.z).
    static int Orientation(const pr::Vector3& p, const pr::Vector3& q, const pr::Vector3& r);
    /// q lies within the bounding box of p and r, bounds included (logged when it does).
    static bool OnSegment(const pr::Vector3& p, const pr::Vector3& q, const pr::Vector3& r);
};
