#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <vector>

namespace pr {

/// Closed outlines (counter-clockwise, last point not repeated) for filling and stroking. Each
/// clears `out` and fills it, so a caller can reuse one vector without allocating.
namespace Outlines {
/// Segments a circle of `radius` pixels needs to look round (a quarter pixel from the true edge).
int SegmentsForRadius(float radius);
void Circle(Vector2 center, float radius, std::vector<Vector2>& out, int segments = 0);
void Ellipse(Vector2 center, Vector2 radii, std::vector<Vector2>& out, int segments = 0);
void RoundedRect(const Rect& rect, float radius, std::vector<Vector2>& out);
/// A polygon with `sides` corners on a circle; the first corner at `rotationDegrees` from +x.
void RegularPolygon(Vector2 center, float radius, int sides, float rotationDegrees,
                    std::vector<Vector2>& out);
/// A star of `points` tips between an outer and an inner radius; the first tip at `rotationDegrees`.
void Star(Vector2 center, float outerRadius, float innerRadius, int points, float rotationDegrees,
          std::vector<Vector2>& out);
} // namespace Outlines

} // namespace pr
