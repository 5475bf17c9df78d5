/*
 * Turns each drawing call into triangles and hands them to the renderer at once. Shape calls clear
 * the shared _mesh through Fresh, add their geometry and send it with Flush; rounded and circular
 * ones first write their points into the shared _outline. Both buffers are reused by the next
 * call, so nothing may be kept in them between calls. Text goes to the renderer directly.
 */
#include "platform/render/Painter.h"

#include "platform/log/Log.h"
#include "platform/render/Outlines.h"

namespace pr {

// Empties the shared builder, so whatever was added before and not flushed is lost.
MeshBuilder& Painter::Fresh() {
    _mesh.Clear();
    return _mesh;
}

void Painter::Flush(TextureId texture) { Mesh(_mesh, texture); }

void Painter::Mesh(const MeshBuilder& mesh, TextureId texture) {
    _renderer.DrawTriangles(mesh.Vertices(), mesh.Indices(), texture);
}

void Painter::FillRect(const Rect& rect, const Color& color) {
    Fresh().AddRect(rect, color);
    Flush();
}

void Painter::FillRectGradient(const Rect& rect, const Color& bottom, const Color& top) {
    Fresh().AddRectGradient(rect, bottom, top);
    Flush();
}

void Painter::OutlineRect(const Rect& rect, float width, const Color& color) {
    // Radius 0 turns negative once the inset is taken off, and RoundedRect clamps it back to 0,
    // which keeps the corners square.
    OutlineRoundedRect(rect, 0, width, color);
}

void Painter::FillRoundedRect(const Rect& rect, float radius, const ShadeStyle& style) {
    Outlines::RoundedRect(rect, radius, _outline);
    FillShape(_outline, style);
}

void Painter::OutlineRoundedRect(const Rect& rect, float radius, float width, const Color& color) {
    // The line lies inside the rectangle, as a border does.
    float inset = width * 0.5f;
    // The outline is the middle of the stroke. A 100 wide rectangle with a line of 4 gets a path
    // 96 wide starting 2 inside, and a corner radius of 10 becomes 8, so the outer edge matches
    // the rectangle.
    Rect inner{rect.x + inset, rect.y + inset, rect.width - width, rect.height - width};
    Outlines::RoundedRect(inner, radius - inset, _outline);
    Fresh().AddStroke(_outline, width, color, true);
    Flush();
}

void Painter::FillCircle(Vector2 center, float radius, const ShadeStyle& style) {
    Outlines::Circle(center, radius, _outline);
    FillShape(_outline, style);
}

void Painter::OutlineCircle(Vector2 center, float radius, float width, const Color& color) {
    // No inset here: the stroke follows the given radius itself, unlike the rectangle's border.
    Outlines::Circle(center, radius, _outline);
    Fresh().AddStroke(_outline, width, color, true);
    Flush();
}

void Painter::FillShape(std::span<const Vector2> outline, const ShadeStyle& style) {
    // The outline may be a view of _outline; Fresh clears only the mesh, so the points are still
    // there to read.
    Fresh().AddShape(outline, style);
    Flush();
}

void Painter::SoftShape(std::span<const Vector2> outline, const Color& color, float softness) {
    Fresh().AddSoftShape(outline, color, softness);
    Flush();
}

void Painter::Polyline(std::span<const Vector2> points, float width, const ShadeStyle& style) {
    Fresh().AddRibbon(points, width, style);
    Flush();
}

void Painter::Sprite(std::string_view name, const Rect& rect, const Color& tint, const Rect& uv) {
    TextureId texture = _renderer.FindTexture(name);
    // The set remembers reported names, so a sprite drawn every frame warns once. The invalid
    // texture is still passed on and drawn.
    if (!texture.IsValid() && !_missingSprites.contains(name)) {
        _missingSprites.emplace(name);
        Log::Warning("No sprite named \"" + std::string(name) + "\"; a plain rectangle stands in");
    }
    Sprite(texture, rect, tint, uv);
}

void Painter::Sprite(TextureId texture, const Rect& rect, const Color& tint, const Rect& uv) {
    Fresh().AddSprite(rect, tint, uv);
    Flush(texture);
}

void Painter::Text(std::string_view utf8, const Rect& box, const TextStyle& style) {
    _renderer.DrawText(utf8, box, style);
}

} // namespace pr
