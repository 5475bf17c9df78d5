#pragma once

#include "platform/math/Vector2.h"

/// Functions on 2D vectors of the utility library.
class Vector2Extensions final {
public:
    static pr::Vector2 SetX(pr::Vector2 v, float x) { return {x, v.y}; }
    static pr::Vector2 SetY(pr::Vector2 v, float y) { return {v.x, y}; }
    static pr::Vector2 AddX(pr::Vector2 v, float x) { return {v.x + x, v.y}; }
    static pr::Vector2 AddY(pr::Vector2 v, float y) { return {v.x, v.y + y}; }
    /// Every component differs by at most `sigma`.
    static bool IsApproximate(pr::Vector2 a, pr::Vector2 b, float sigma = 0.001f);
    /// The point on the circle in the direction of `position` (the centre itself for the centre).
    static pr::Vector2 FitCircle(pr::Vector2 position, pr::Vector2 center, float radius);
    /// `position` when it lies within the circle, else the point on the circle towards it.
    static pr::Vector2 ClampInsideCircle(pr::Vector2 position, pr::Vector2 center, float radius);
    /// The projection of `point` on the infinite line through `a` and `b`; `a` when they are equal.
    static pr::Vector2 ProjectOnLine(pr::Vector2 point, pr::Vector2 a, pr::Vector2 b);
};
