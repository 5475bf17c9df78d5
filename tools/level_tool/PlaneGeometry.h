#pragma once

#include "platform/math/Vector2.h"

#include <array>
#include <optional>

/// Distances and crossings of points, segments and triangles in the board's plane (world x, z),
/// as the board model measures ropes and pins.
class PlaneGeometry {
public:
    using Triangle = std::array<pr::Vector2, 3>;

    /// Where two segments cross: the share along each, both strictly inside.
    struct Crossing {
        float alongFirst = 0;
        float alongSecond = 0;
        pr::Vector2 point;
        /// |sin| of the angle between the segments.
        float sine = 0;
    };

    static float PointSegmentDistance(pr::Vector2 p, pr::Vector2 a, pr::Vector2 b);
    static std::optional<Crossing> Cross(pr::Vector2 a, pr::Vector2 b, pr::Vector2 c, pr::Vector2 d);
    static float SegmentDistance(pr::Vector2 a, pr::Vector2 b, pr::Vector2 c, pr::Vector2 d);
    static bool Contains(const Triangle& t, pr::Vector2 p);
    static float PointTriangleDistance(pr::Vector2 p, const Triangle& t);
    static float SegmentTriangleDistance(pr::Vector2 a, pr::Vector2 b, const Triangle& t);
};
