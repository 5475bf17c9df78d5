/*
 * Computes the corner points of circles, ellipses, rounded rectangles, polygons and stars by
 * stepping an angle around a centre. Curves take their number of corners from SegmentsForRadius
 * unless the caller gives one, so large shapes get more corners than small ones.
 */
#include "platform/render/Outlines.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace pr::Outlines {
namespace {

constexpr float kArcError = 0.25f;
constexpr int kMinSegments = 8;
constexpr int kMaxSegments = 256;

void Arc(Vector2 center, float radius, float fromRadians, float toRadians, int steps,
         std::vector<Vector2>& out) {
    // Both ends are included, so an arc of 5 steps adds 6 points.
    for (int i = 0; i <= steps; ++i) {
        float a = fromRadians + (toRadians - fromRadians) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    }
}

} // namespace

int SegmentsForRadius(float radius) {
    // Tiny radii, zero among them, stop here: the formula below would divide by zero or leave the
    // range of acos.
    if (radius <= kArcError * 2) return kMinSegments;
    // The angle whose chord strays from the circle by kArcError at its middle. Radius 25 gives
    // acos(0.99), a step of about 0.283 radians, and so 22.2 rounded up to 23 segments.
    float step = 2.0f * std::acos(1.0f - kArcError / radius);
    return std::clamp(static_cast<int>(std::ceil(2.0f * Mathf::Pi / step)), kMinSegments, kMaxSegments);
}

void Circle(Vector2 center, float radius, std::vector<Vector2>& out, int segments) {
    Ellipse(center, {radius, radius}, out, segments);
}

void Ellipse(Vector2 center, Vector2 radii, std::vector<Vector2>& out, int segments) {
    out.clear();
    // A count of 2 or less cannot enclose an area and means automatic; the larger radius decides,
    // as it needs the finer steps.
    int n = segments > 2 ? segments : SegmentsForRadius(std::max(radii.x, radii.y));
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * Mathf::Pi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(center + Vector2{std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
}

void RoundedRect(const Rect& rect, float radius, std::vector<Vector2>& out) {
    out.clear();
    if (rect.width <= 0 || rect.height <= 0) return;
    // Corners may take at most half the shorter side: a 40 by 20 rectangle asked for radius 15
    // gets 10.
    float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    Vector2 lo = rect.Min(), hi = rect.Max();
    if (r <= 0) {
        out.insert(out.end(), {lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}});
        return;
    }
    int steps = std::max(2, SegmentsForRadius(r) / 4);
    const float q = Mathf::Pi * 0.5f;
    // Quarter turns from the corner at high x and low y, counter-clockwise. The straight sides
    // need no points of their own, as they join the end of one arc to the start of the next.
    Arc({hi.x - r, lo.y + r}, r, -q, 0, steps, out);
    Arc({hi.x - r, hi.y - r}, r, 0, q, steps, out);
    Arc({lo.x + r, hi.y - r}, r, q, 2 * q, steps, out);
    Arc({lo.x + r, lo.y + r}, r, 2 * q, 3 * q, steps, out);
}

void RegularPolygon(Vector2 center, float radius, int sides, float rotationDegrees,
                    std::vector<Vector2>& out) {
    out.clear();
    int n = std::max(3, sides);
    for (int i = 0; i < n; ++i) {
        float a = rotationDegrees * Mathf::Deg2Rad +
                  2.0f * Mathf::Pi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    }
}

void Star(Vector2 center, float outerRadius, float innerRadius, int points, float rotationDegrees,
          std::vector<Vector2>& out) {
    out.clear();
    // Tips and notches alternate, so 5 points make 10 corners 36 degrees apart, the even ones on
    // the outer radius.
    int n = std::max(2, points) * 2;
    for (int i = 0; i < n; ++i) {
        float a = rotationDegrees * Mathf::Deg2Rad +
                  2.0f * Mathf::Pi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(center + Vector2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outerRadius : innerRadius));
    }
}

} // namespace pr::Outlines
