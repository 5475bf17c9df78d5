#pragma once

#include "platform/math/Vector2.h"

#include <array>
#include <initializer_list>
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

    /// The bounding box of a few points: where two boxes lie apart by more than a gap along x or
    /// z, everything in them does, so the exact distances need not be measured.
    struct Box {
        pr::Vector2 min, max;
        static Box Around(std::initializer_list<pr::Vector2> points);
        bool ApartFrom(const Box& other, float gap) const {
            return other.min.x - max.x > gap || min.x - other.max.x > gap || other.min.y - max.y > gap ||
                   min.y - other.max.y > gap;
        }
    };

    static float PointSegmentDistance(pr::Vector2 p, pr::Vector2 a, pr::Vector2 b);
    static std::optional<Crossing> Cross(pr::Vector2 a, pr::Vector2 b, pr::Vector2 c, pr::Vector2 d);
    static float SegmentDistance(pr::Vector2 a, pr::Vector2 b, pr::Vector2 c, pr::Vector2 d);
    static bool Contains(const Triangle& t, pr::Vector2 p);
    static float PointTriangleDistance(pr::Vector2 p, const Triangle& t);
    static float SegmentTriangleDistance(pr::Vector2 a, pr::Vector2 b, const Triangle& t);
};
