#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/IRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ShadeStyle.h"
#include "platform/render/TextStyle.h"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pr {

/// Draws shapes, ribbons, sprites and texts straight away on a renderer, in screen pixels with
/// the origin at the lower-left. Edges are softened by a thin transparent rim.
class Painter {
public:
    explicit Painter(IRenderer& renderer) : _renderer(renderer) {}

    IRenderer& Renderer() { return _renderer; }

    void FillRect(const Rect& rect, const Color& color);
    void FillRectGradient(const Rect& rect, const Color& bottom, const Color& top);
    void OutlineRect(const Rect& rect, float width, const Color& color);
    void FillRoundedRect(const Rect& rect, float radius, const ShadeStyle& style);
    void OutlineRoundedRect(const Rect& rect, float radius, float width, const Color& color);
    void FillCircle(Vector2 center, float radius, const ShadeStyle& style);
    void OutlineCircle(Vector2 center, float radius, float width, const Color& color);
    /// A closed outline seen whole from its centre (convex or star-like).
    void FillShape(std::span<const Vector2> outline, const ShadeStyle& style);
    void SoftShape(std::span<const Vector2> outline, const Color& color, float softness);
    /// A thick polyline with round joins and caps, shaded across its width.
    void Polyline(std::span<const Vector2> points, float width, const ShadeStyle& style);
    /// A sprite by texture name, stretched over `rect`; `uv` picks part of the image (0, 0 at its
    /// top-left). An unknown name is logged once and drawn as a plain tinted rectangle.
    void Sprite(std::string_view name, const Rect& rect, const Color& tint = Color::White(),
                const Rect& uv = {0, 0, 1, 1});
    void Sprite(TextureId texture, const Rect& rect, const Color& tint = Color::White(),
                const Rect& uv = {0, 0, 1, 1});
    void Text(std::string_view utf8, const Rect& box, const TextStyle& style);
    /// Draws what a builder holds (all of it) with an optional texture.
    void Mesh(const MeshBuilder& mesh, TextureId texture = {});

private:
    MeshBuilder& Fresh();
    void Flush(TextureId texture = {});

    IRenderer& _renderer;
    MeshBuilder _mesh;
    std::vector<Vector2> _outline;
    std::set<std::string, std::less<>> _missingSprites;
};

} // namespace pr
