/*
 * Turns world-space shapes into screen-space items of the draw list. Each public method projects
 * its points into the shared buffers `_screen` and `_widths`, converts world sizes to pixels at
 * the depth found, then adds one item between Begin and End. The buffers are overwritten by the
 * next projection, so their contents must be used before another one starts. When projection
 * fails, the method returns before Begin and the list stays untouched.
 */
#include "platform/render/WorldPainter.h"

#include "platform/render/Outlines.h"

#include <cmath>

namespace pr {

// Fills `_screen` and `_widths` with one element per point and sets `depth` to the mean depth. One
// point nearer than the near plane rejects the whole item, leaving the buffers partly filled and
// `depth` unset.
bool WorldPainter::Project(std::span<const Vector3> points, const Vector3& offset, float& depth) {
    _screen.clear();
    _widths.clear();
    if (points.empty()) return false;
    float sum = 0;
    for (const Vector3& point : points) {
        Vector3 p = point + offset;
        float d = _camera.DepthOf(p);
        if (d < _camera.NearClipPlane()) return false;
        Vector3 s = _camera.WorldToScreenPoint(p);
        _screen.push_back({s.x, s.y});
        // Kept per point: a ribbon's width in pixels follows its depth.
        _widths.push_back(_camera.PixelsPerUnitAt(d));
        sum += d;
    }
    depth = sum / static_cast<float>(points.size());
    return true;
}

bool WorldPainter::ProjectCircle(const Vector3& center, float radius, const Vector3& normal, float& depth) {
    Vector3 n = normal.Normalized();
    if (n.SqrMagnitude() == 0) n = Vector3::Up();
    // The helper must not be nearly parallel to the normal, or the cross product would shrink
    // towards zero and give no direction. A normal equal to Forward has a dot product of 1, so
    // Right is taken.
    Vector3 helper =
        std::fabs(Vector3::Dot(n, Vector3::Forward())) < 0.9f ? Vector3::Forward() : Vector3::Right();
    // `v` needs no normalising: `u` and `n` are perpendicular unit vectors.
    Vector3 u = Vector3::Cross(n, helper).Normalized(), v = Vector3::Cross(u, n);
    float centerDepth = _camera.DepthOf(center);
    if (centerDepth < _camera.NearClipPlane()) return false;
    // Segments follow the radius in pixels, so a distant disc does not get the corner count of a
    // near one.
    int segments = Outlines::SegmentsForRadius(radius * _camera.PixelsPerUnitAt(centerDepth));
    _circle.clear();
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * Mathf::Pi * static_cast<float>(i) / static_cast<float>(segments);
        _circle.push_back(center + (u * std::cos(a) + v * std::sin(a)) * radius);
    }
    // Rim points are tested too, so a tilted disc can be left out although its centre is beyond
    // the near plane.
    if (!Project(_circle, Vector3::Zero(), depth)) return false;
    // The centre's depth replaces the mean of the rim, which carries rounding that varies with the
    // segment count.
    depth = centerDepth;
    return true;
}

void WorldPainter::Ribbon(std::span<const Vector3> points, float worldWidth, const ShadeStyle& style,
                          float depthBias) {
    float depth = 0;
    if (!Project(points, Vector3::Zero(), depth)) return;
    // Project left pixels per world unit here; 200 of them and a world width of 0.1 give 20 pixels
    // at that point.
    for (float& w : _widths)
        w *= worldWidth;
    _list.Begin(depth + depthBias, _layer).AddRibbon(_screen, _widths, ShadeProfile::Of(style));
    _list.End();
}

void WorldPainter::Disc(const Vector3& center, float radius, const ShadeStyle& style, const Vector3& normal,
                        float depthBias) {
    float depth = 0;
    if (!ProjectCircle(center, radius, normal, depth)) return;
    _list.Begin(depth + depthBias, _layer).AddShape(_screen, style);
    _list.End();
}

void WorldPainter::Shape(std::span<const Vector3> outline, const ShadeStyle& style, float depthBias) {
    float depth = 0;
    // Fewer than three points enclose no area.
    if (outline.size() < 3 || !Project(outline, Vector3::Zero(), depth)) return;
    _list.Begin(depth + depthBias, _layer).AddShape(_screen, style);
    _list.End();
}

void WorldPainter::DiscShadow(const Vector3& center, float radius, const Vector3& offset,
                              const ShadowStyle& style, const Vector3& normal) {
    float depth = 0;
    // The offset is applied before projecting, so the shadow gets the size and depth of its own
    // place, not those of the disc.
    if (!ProjectCircle(center + offset, radius, normal, depth)) return;
    float softness = style.softness * _camera.PixelsPerUnitAt(depth);
    _list.Begin(depth + kShadowDepthBias, _layer).AddSoftShape(_screen, style.color, softness);
    _list.End();
}

void WorldPainter::ShapeShadow(std::span<const Vector3> outline, const Vector3& offset,
                               const ShadowStyle& style) {
    float depth = 0;
    if (outline.size() < 3 || !Project(outline, offset, depth)) return;
    float softness = style.softness * _camera.PixelsPerUnitAt(depth);
    _list.Begin(depth + kShadowDepthBias, _layer).AddSoftShape(_screen, style.color, softness);
    _list.End();
}

void WorldPainter::RibbonShadow(std::span<const Vector3> points, float worldWidth, const Vector3& offset,
                                const ShadowStyle& style) {
    float depth = 0;
    if (!Project(points, offset, depth)) return;
    for (float& w : _widths)
        w *= worldWidth;
    // The fade has one width for the whole ribbon, taken at its mean depth, while the ribbon's
    // width varies from point to point.
    float softness = style.softness * _camera.PixelsPerUnitAt(depth);
    _list.Begin(depth + kShadowDepthBias, _layer)
        .AddRibbon(_screen, _widths, ShadeProfile::Soft(style.color, softness));
    _list.End();
}

void WorldPainter::Sprite(TextureId texture, const Vector3& center, Vector2 worldSize, const Color& tint,
                          float depthBias) {
    float depth = _camera.DepthOf(center);
    if (depth < _camera.NearClipPlane()) return;
    Vector3 s = _camera.WorldToScreenPoint(center);
    Vector2 size = worldSize * _camera.PixelsPerUnitAt(depth);
    // Only the centre is projected, so the rectangle stays upright and undistorted. A centre at
    // (400, 300) and a size of 100 x 50 pixels put its corner at (350, 275).
    Rect rect{s.x - size.x * 0.5f, s.y - size.y * 0.5f, size.x, size.y};
    _list.Begin(depth + depthBias, _layer, texture).AddSprite(rect, tint);
    _list.End();
}

} // namespace pr
