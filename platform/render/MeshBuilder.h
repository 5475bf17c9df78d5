#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/ShadeProfile.h"
#include "platform/render/ShadeStyle.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace pr {

/// Builds shaded 2D triangles in screen pixels: quads, sprites, filled outlines with soft edges,
/// and ribbons (thick polylines with round joins and caps, shaded across their width). Keeps its
/// buffers between uses, so a builder that is cleared and refilled stops allocating.
class MeshBuilder {
public:
    /// A part of the buffers; its indices count from its own first vertex.
    struct Range {
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Clear();
    /// Starts a range: indices added from now on count from the next vertex.
    void BeginRange();
    Range EndRange() const;

    const std::vector<Vertex2D>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    std::span<const Vertex2D> VerticesOf(const Range& r) const;
    std::span<const int> IndicesOf(const Range& r) const;

    /// Corners in the order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Color, 4>& colors,
                 const Rect& uv = {0, 0, 1, 1});
    void AddRect(const Rect& rect, const Color& color);
    void AddRectGradient(const Rect& rect, const Color& bottom, const Color& top);
    /// `uv` is the part of the image to show, (0, 0) at the image's top-left.
    void AddSprite(const Rect& rect, const Color& tint, const Rect& uv = {0, 0, 1, 1});

    /// Fills a closed outline that every point of which can be seen from its centre (convex or
    /// star-like), shaded by `style`. The highlight spot defaults to the style's offset.
    void AddShape(std::span<const Vector2> outline, const ShadeStyle& style);
    void AddShape(std::span<const Vector2> outline, const ShadeProfile& profile, Vector2 center);
    /// A closed outline filled with `color` fading out over `softness` pixels at the edge.
    void AddSoftShape(std::span<const Vector2> outline, const Color& color, float softness);

    /// A thick polyline of `width` pixels with round joins and caps (or closed into a loop).
    void AddRibbon(std::span<const Vector2> points, float width, const ShadeStyle& style,
                   bool closed = false);
    /// As above with a width per point (a ribbon seen in perspective).
    void AddRibbon(std::span<const Vector2> points, std::span<const float> widths,
                   const ShadeProfile& profile, bool closed = false);
    /// A line of one colour along an outline (a ring, a rectangle's border).
    void AddStroke(std::span<const Vector2> points, float width, const Color& color, bool closed);

private:
    struct Section {
        Vector2 point;
        Vector2 left;
        Vector2 right;
        float halfWidth;
    };

    int AddVertex(Vector2 position, const Color& color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);
    void PrepareRibbon(std::span<const Vector2> points, std::span<const float> widths, bool closed);
    void EmitSection(const Section& s, const ShadeProfile& profile, bool connect);
    void ConnectSections(int from, int to, size_t stops);
    void EmitCap(Vector2 point, Vector2 direction, float halfWidth, const ShadeProfile& profile,
                 bool atStart);
    void EmitJoin(size_t index, const ShadeProfile& profile, bool connect);
    void EmitDot(Vector2 point, float halfWidth, const ShadeProfile& profile);
    Vector2 OutwardNormal(std::span<const Vector2> outline, size_t i, float orientation) const;

    std::vector<Vertex2D> _vertices;
    std::vector<int> _indices;
    int _base = 0;
    int _rangeFirstIndex = 0;
    int _lastSection = -1;
    std::vector<Vector2> _points;
    std::vector<float> _halfWidths;
    std::vector<float> _widthScratch;
};

} // namespace pr
