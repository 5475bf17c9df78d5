/*
 * Decides whether a point lies in a polygon by casting a ray towards +x and counting the edges it
 * meets; an odd count means inside. The edge test rests on the turn direction of point triples,
 * with a bounding-box check for points in a line. For the square from (0, 0) to (4, 4) in x and z,
 * the ray from (1, 2) meets one edge, and the ray from (-1, 2) meets two.
 */
#include "foundation/ui/geometry/PolygonExtensions.h"

#include "foundation/utilities/log/QDLog.h"

#include <algorithm>
#include <limits>

bool PolygonExtensions::IsInsidePolygon(const pr::Vector3& position,
                                        const std::vector<pr::Vector3>& polygon) {
    return IsInsidePolygon(polygon, static_cast<int>(polygon.size()), position);
}

bool PolygonExtensions::IsInsidePolygon(const std::vector<pr::Vector3>& polygon, int vertices,
                                        const pr::Vector3& position) {
    int count = std::min(vertices, static_cast<int>(polygon.size()));
    // This also keeps 0 out of the modulo below.
    if (count < 3) return false;
    // The ray runs as far towards +x as floats reach: a true infinity would turn the orientation
    // products into not-a-number and miss every crossing.
    pr::Vector3 extreme{std::numeric_limits<float>::max(), position.y, position.z};
    int crossings = 0;
    int i = 0;
    do {
        // The modulo joins the last point to the first, so the polygon need not repeat its start.
        int next = (i + 1) % count;
        if (DoIntersect(polygon[i], polygon[next], position, extreme)) {
            // A position on the edge it is in line with counts as inside, whatever the count so
            // far.
            if (Orientation(polygon[i], position, polygon[next]) == 0)
                return OnSegment(polygon[i], position, polygon[next]);
            ++crossings;
        }
        i = next;
    } while (i != 0);
    return crossings % 2 == 1;
}

bool PolygonExtensions::DoIntersect(const pr::Vector3& p1, const pr::Vector3& q1, const pr::Vector3& p2,
                                    const pr::Vector3& q2) {
    int o1 = Orientation(p1, q1, p2);
    int o2 = Orientation(p1, q1, q2);
    int o3 = Orientation(p2, q2, p1);
    int o4 = Orientation(p2, q2, q1);
    // The ends of each segment fall on different sides of the other. The checks after this handle
    // ends that lie in line with the other segment.
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(p1, p2, q1)) return true;
    if (o2 == 0 && OnSegment(p1, q2, q1)) return true;
    if (o3 == 0 && OnSegment(p2, p1, q2)) return true;
    if (o4 == 0 && OnSegment(p2, q1, q2)) return true;
    return false;
}

int PolygonExtensions::Orientation(const pr::Vector3& p, const pr::Vector3& q, const pr::Vector3& r) {
    float v = (q.z - p.z) * (r.x - q.x) - (q.x - p.x) * (r.z - q.z);
    if (v == 0) return 0;
    // With x to the right and z up, 1 is a clockwise turn: (0, 0), (4, 0), (4, 4) gives v = -16
    // and so 2.
    return v > 0 ? 1 : 2;
}

bool PolygonExtensions::OnSegment(const pr::Vector3& p, const pr::Vector3& q, const pr::Vector3& r) {
    // The box alone does not prove that q is on the segment, so callers first check that the three
    // points are in line.
    bool within = q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.z <= std::max(p.z, r.z) &&
                  q.z >= std::min(p.z, r.z);
    if (within) QDLog::Log("Is On Segment", DebugColor::Gray);
    return within;
}
