/*
 * Turns outlines and polylines into coloured triangles in shared vertex and index buffers. Filled
 * shapes become a centre point with rings around it, one ring per further shade stop. Ribbons are
 * cleaned of near-duplicate points, then emitted as a chain of cross sections, each joined to the
 * one before through the remembered last section. Caps and joins are runs of sections that turn
 * about one point. Indices count from the current range's first vertex, so a range must be begun
 * before its geometry is added and read before the next one begins.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

// Points closer than this (pixels) are one point of a ribbon.
constexpr float kMinStep = 0.05f;
// Joins that turn less than this are mitred; sharper ones are rounded on their outer side.
constexpr float kMiterAngle = 25.0f * Mathf::Deg2Rad;
// Longest mitre of a filled outline's corner, in edge offsets, before sharp tips are cut.
constexpr float kMaxMiter = 4.0f;
// Round parts keep their straight pieces within this many pixels of the true arc.
constexpr float kArcError = 0.25f;

Vector2 LeftNormal(Vector2 d) { return {-d.y, d.x}; }

Vector2 Rotate(Vector2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The number of straight pieces for an arc. A chord spanning angle a strays from the arc by radius
// * (1 - cos(a / 2)), which is solved here for the allowed error. For radius 10, a is about 0.448,
// so a quarter turn takes 4 pieces. Tiny radii use a fixed quarter-turn step, as the division and
// acos would break down near zero. The result is at least 1, so callers can divide by it.
int ArcSteps(float radians, float radius) {
    float step = radius <= kArcError ? Mathf::Pi * 0.5f : 2.0f * std::acos(1.0f - kArcError / radius);
    return std::max(1, static_cast<int>(std::ceil(std::fabs(radians) / step)));
}

// The sign gives the winding: positive when the points run counterclockwise with y pointing up.
// The unit square taken that way gives +1, and reversed -1.
float SignedArea(std::span<const Vector2> outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Vector2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area * 0.5f;
}

// The middle of the bounding box, not the average of the points, so unevenly spaced points do not
// pull it aside. The outline must not be empty.
Vector2 BoundsCenter(std::span<const Vector2> outline, Vector2& halfSize) {
    Vector2 lo = outline[0], hi = outline[0];
    for (Vector2 p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    halfSize = (hi - lo) * 0.5f;
    return (lo + hi) * 0.5f;
}

} // namespace

void MeshBuilder::Clear() {
    _vertices.clear();
    _indices.clear();
    _base = 0;
    _rangeFirstIndex = 0;
    _lastSection = -1;
}

void MeshBuilder::BeginRange() {
    _base = static_cast<int>(_vertices.size());
    _rangeFirstIndex = static_cast<int>(_indices.size());
    // The last section's index counted from the old base, so a ribbon must not connect to it
    // across ranges.
    _lastSection = -1;
}

// Measures what was added since BeginRange without closing anything; calling it again after more
// geometry gives a larger range.
MeshBuilder::Range MeshBuilder::EndRange() const {
    return Range{_base, static_cast<int>(_vertices.size()) - _base, _rangeFirstIndex,
                 static_cast<int>(_indices.size()) - _rangeFirstIndex};
}

// The span looks straight into the buffer, so adding vertices or clearing the builder can
// invalidate it.
std::span<const Vertex2D> MeshBuilder::VerticesOf(const Range& r) const {
    return std::span<const Vertex2D>(_vertices).subspan(r.firstVertex, r.vertexCount);
}

std::span<const int> MeshBuilder::IndicesOf(const Range& r) const {
    return std::span<const int>(_indices).subspan(r.firstIndex, r.indexCount);
}

int MeshBuilder::AddVertex(Vector2 position, const Color& color, Vector2 uv) {
    _vertices.push_back(Vertex2D{position, color, uv});
    // With a base of 100 and 100 vertices already stored, the new vertex gets index 0.
    return static_cast<int>(_vertices.size()) - 1 - _base;
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    // Round caps and joins fan out of one point; triangles with no area are left out, as the
    // software rasteriser can misread them.
    Vector2 pa = _vertices[_base + a].position, pb = _vertices[_base + b].position,
            pc = _vertices[_base + c].position;
    // The cross product is twice the signed area. Only an exact zero is dropped, and both windings
    // pass.
    if (Vector2::Cross(pb - pa, pc - pa) == 0) return;
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void MeshBuilder::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Color, 4>& colors,
                          const Rect& uv) {
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // The corners start at the bottom, but v grows downwards from the image's top, so the bottom
    // corners take v1.
    const std::array<Vector2, 4> uvs{Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}, Vector2{u0, v0}};
    // Four triangles round the middle: SDL's software renderer turns two triangles that make an
    // upright rectangle into a whole-pixel rectangle copy, losing fractions and texture mapping.
    Color middle = (colors[0] + colors[1] + colors[2] + colors[3]) * 0.25f;
    // The middle of one diagonal, which is the true centre for rectangles and parallelograms.
    int center = AddVertex((corners[0] + corners[2]) * 0.5f, middle, (uvs[0] + uvs[2]) * 0.5f);
    int first = AddVertex(corners[0], colors[0], uvs[0]);
    for (int i = 1; i < 4; ++i)
        AddVertex(corners[i], colors[i], uvs[i]);
    for (int i = 0; i < 4; ++i)
        AddTriangle(center, first + i, first + (i + 1) % 4);
}

void MeshBuilder::AddRect(const Rect& rect, const Color& color) { AddRectGradient(rect, color, color); }

void MeshBuilder::AddRectGradient(const Rect& rect, const Color& bottom, const Color& top) {
    Vector2 lo = rect.Min(), hi = rect.Max();
    AddQuad({lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}}, {bottom, bottom, top, top});
}

void MeshBuilder::AddSprite(const Rect& rect, const Color& tint, const Rect& uv) {
    Vector2 lo = rect.Min(), hi = rect.Max();
    AddQuad({lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}}, {tint, tint, tint, tint}, uv);
}

void MeshBuilder::AddShape(std::span<const Vector2> outline, const ShadeStyle& style) {
    if (outline.size() < 3) return;
    Vector2 half;
    Vector2 center = BoundsCenter(outline, half);
    // The highlight offset is a fraction of half the bounding box, so the spot keeps its relative
    // place at different sizes.
    AddShape(outline, ShadeProfile::Of(style), center + Vector2::Scale(style.highlightOffset, half));
}

void MeshBuilder::AddSoftShape(std::span<const Vector2> outline, const Color& color, float softness) {
    if (outline.size() < 3) return;
    Vector2 half;
    AddShape(outline, ShadeProfile::Soft(color, softness), BoundsCenter(outline, half));
}

// The direction that pushes a corner outwards, lengthened so that both edges move by the full
// offset. At a square corner the edge normals are 90 degrees apart, so the length is 1 / cos(45°),
// about 1.41. The cap of kMaxMiter stops sharp tips from shooting far out. `orientation` flips the
// normals for outlines that run clockwise.
Vector2 MeshBuilder::OutwardNormal(std::span<const Vector2> outline, size_t i, float orientation) const {
    size_t n = outline.size();
    Vector2 p = outline[i];
    Vector2 e0 = (p - outline[(i + n - 1) % n]).Normalized();
    Vector2 e1 = (outline[(i + 1) % n] - p).Normalized();
    Vector2 n0 = Vector2{e0.y, -e0.x} * orientation;
    Vector2 n1 = Vector2{e1.y, -e1.x} * orientation;
    Vector2 m = (n0 + n1).Normalized();
    // The two normals cancel where the outline doubles back on itself, so one edge's normal stands
    // in.
    if (m.SqrMagnitude() == 0) m = n0.SqrMagnitude() > 0 ? n0 : n1;
    float cosHalf = Vector2::Dot(m, n1.SqrMagnitude() > 0 ? n1 : n0);
    return m / std::max(cosHalf, 1.0f / kMaxMiter);
}

// Vertices are laid out as the centre followed by one ring of n points per stop from the second
// on. Four points and three stops give 1 + 2 * 4 = 9 vertices, with a fan of 4 triangles and one
// band of 8, less those with no area.
void MeshBuilder::AddShape(std::span<const Vector2> outline, const ShadeProfile& profile, Vector2 center) {
    size_t n = outline.size();
    if (n < 3 || profile.Count() < 2) return;
    float orientation = SignedArea(outline) >= 0 ? 1.0f : -1.0f;
    int centerIndex = AddVertex(center, profile[0].color);
    int firstRing = centerIndex + 1;
    for (size_t k = 1; k < profile.Count(); ++k) {
        const ShadeProfile::Stop& stop = profile[k];
        for (size_t i = 0; i < n; ++i) {
            // The inward limit is half the scaled spoke: with a spoke of 10 and a scale of 1, an
            // offset of -8 is held at -5.
            Vector2 spoke = outline[i] - center;
            // Inner bands never cross over the middle of a small shape.
            float offset = std::max(stop.offset, -0.5f * stop.scale * spoke.Magnitude());
            AddVertex(center + spoke * stop.scale + OutwardNormal(outline, i, orientation) * offset,
                      stop.color);
        }
    }
    int ring = static_cast<int>(n);
    for (int i = 0; i < ring; ++i)
        AddTriangle(centerIndex, firstRing + i, firstRing + (i + 1) % ring);
    // The fan already covers the area up to the first ring, so bands start between the first and
    // second rings. With two stops there are none.
    for (size_t k = 1; k + 1 < profile.Count(); ++k) {
        int inner = firstRing + static_cast<int>(k - 1) * ring, outer = inner + ring;
        // Halves apart, as in ConnectSections.
        for (int i = 0; i < ring; ++i)
            AddTriangle(inner + i, outer + i, outer + (i + 1) % ring);
        for (int i = 0; i < ring; ++i)
            AddTriangle(inner + i, outer + (i + 1) % ring, inner + (i + 1) % ring);
    }
}

void MeshBuilder::AddRibbon(std::span<const Vector2> points, float width, const ShadeStyle& style,
                            bool closed) {
    _widthScratch.assign(points.size(), width);
    AddRibbon(points, _widthScratch, ShadeProfile::Of(style), closed);
}

void MeshBuilder::AddStroke(std::span<const Vector2> points, float width, const Color& color, bool closed) {
    _widthScratch.assign(points.size(), width);
    AddRibbon(points, _widthScratch, ShadeProfile::Flat(color), closed);
}

// Fills the point and half-width buffers that the Emit methods read. A short width list repeats
// its last value, an empty one means 1, and negative widths count as 0.
void MeshBuilder::PrepareRibbon(std::span<const Vector2> points, std::span<const float> widths, bool closed) {
    _points.clear();
    _halfWidths.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        // Measured from the last point kept, so small steps add up: of points at 0, 0.02, 0.04 and
        // 0.06, the first and last stay.
        if (!_points.empty() && Vector2::Distance(points[i], _points.back()) < kMinStep) continue;
        float width = i < widths.size() ? widths[i] : (widths.empty() ? 1.0f : widths.back());
        _points.push_back(points[i]);
        _halfWidths.push_back(std::max(width, 0.0f) * 0.5f);
    }
    // A loop whose last point repeats its first would have an edge with almost no length and no
    // usable direction there.
    if (closed && _points.size() > 2 && Vector2::Distance(_points.front(), _points.back()) < kMinStep) {
        _points.pop_back();
        _halfWidths.pop_back();
    }
}

void MeshBuilder::AddRibbon(std::span<const Vector2> points, std::span<const float> widths,
                            const ShadeProfile& profile, bool closed) {
    PrepareRibbon(points, widths, closed);
    size_t m = _points.size();
    if (m == 0 || profile.Count() < 2) return;
    // Keeps this ribbon from being connected to the one drawn before it.
    _lastSection = -1;
    if (m == 1) {
        EmitDot(_points[0], _halfWidths[0], profile);
        return;
    }
    // A loop needs three distinct points; with two left after cleaning, the ribbon is drawn open
    // with caps.
    if (closed && m >= 3) {
        // Remembers where the first section will start, so that the last one can be connected back
        // to it once the loop is complete.
        int first = static_cast<int>(_vertices.size()) - _base;
        for (size_t j = 0; j < m; ++j)
            EmitJoin(j, profile, j > 0);
        ConnectSections(_lastSection, first, profile.Count());
        return;
    }
    EmitCap(_points[0], (_points[1] - _points[0]).Normalized(), _halfWidths[0], profile, true);
    for (size_t j = 1; j + 1 < m; ++j)
        EmitJoin(j, profile, true);
    EmitCap(_points[m - 1], (_points[m - 1] - _points[m - 2]).Normalized(), _halfWidths[m - 1], profile,
            false);
}

// Writes the middle vertex, then the left side's stops, then the right side's, outwards from the
// middle. Three stops give five vertices. ConnectSections depends on this exact order.
void MeshBuilder::EmitSection(const Section& s, const ShadeProfile& profile, bool connect) {
    int start = AddVertex(s.point, profile[0].color);
    for (Vector2 side : {s.left, s.right}) {
        float distance = 0;
        for (size_t k = 1; k < profile.Count(); ++k) {
            // Each distance is worked out from the previous one, so the stops must be visited in
            // order and the running value restarts for each side.
            distance = profile.Distance(k, s.halfWidth, distance);
            AddVertex(s.point + side * distance, profile[k].color);
        }
    }
    if (connect && _lastSection >= 0) ConnectSections(_lastSection, start, profile.Count());
    _lastSection = start;
}

void MeshBuilder::ConnectSections(int from, int to, size_t stops) {
    int side = static_cast<int>(stops) - 1;
    // Stop 0 is the middle vertex shared by both sides. With three stops, stop 2 on the right side
    // is at section + 1 * 2 + 2, the fifth vertex.
    auto at = [side](int section, int s, int k) { return k == 0 ? section : section + s * side + k; };
    // All first halves of the band quads, then all second halves: no two triangles in a row make
    // a rectangle (see AddQuad).
    for (int half = 0; half < 2; ++half) {
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < side; ++k) {
                if (half == 0)
                    AddTriangle(at(from, s, k), at(from, s, k + 1), at(to, s, k + 1));
                else
                    AddTriangle(at(from, s, k), at(to, s, k + 1), at(to, s, k));
            }
        }
    }
}

// Draws a half circle as sections that open or close like a fan about the end point. At the start
// both sides first point backwards and spread until they lie square to the line; at the end they
// begin square and fold together forwards. The square section is the one that meets the ribbon's
// body.
void MeshBuilder::EmitCap(Vector2 point, Vector2 direction, float halfWidth, const ShadeProfile& profile,
                          bool atStart) {
    Vector2 normal = LeftNormal(direction);
    Vector2 along = atStart ? -direction : direction;
    int steps = ArcSteps(Mathf::Pi * 0.5f, halfWidth + 0.5f);
    for (int s = 0; s <= steps; ++s) {
        float t = Mathf::Pi * 0.5f * static_cast<float>(s) / static_cast<float>(steps);
        float phi = atStart ? t : Mathf::Pi * 0.5f - t;
        Vector2 a = along * std::cos(phi), b = normal * std::sin(phi);
        // Only the very first section of a ribbon's start has nothing before it to connect to.
        EmitSection(Section{point, a + b, a - b, halfWidth}, profile, !(atStart && s == 0));
    }
}

void MeshBuilder::EmitJoin(size_t j, const ShadeProfile& profile, bool connect) {
    size_t m = _points.size();
    // The neighbours wrap round for closed loops; open ribbons call this for inner points only,
    // where nothing wraps.
    Vector2 p = _points[j], prev = _points[(j + m - 1) % m], next = _points[(j + 1) % m];
    float e = _halfWidths[j];
    Vector2 dp = (p - prev).Normalized(), dn = (next - p).Normalized();
    Vector2 np = LeftNormal(dp), nn = LeftNormal(dn);
    // The signed angle between the two directions, positive for a left turn.
    float turn = std::atan2(Vector2::Cross(dp, dn), Vector2::Dot(dp, dn));
    Vector2 miter = (np + nn).Normalized();
    // On a full reversal the normals cancel, so the incoming one is used. The floor on the cosine
    // below then keeps the division finite.
    if (miter.SqrMagnitude() == 0) miter = np;
    float cosHalf = std::max(Vector2::Dot(miter, nn), 1e-3f);
    if (std::fabs(turn) < kMiterAngle) {
        // Lengthened so the ribbon keeps its width through the bend. Below 25 degrees this is at
        // most 1 / cos(12.5°), about 1.024.
        Vector2 v = miter / cosHalf;
        EmitSection(Section{p, v, -v, e}, profile, connect);
        return;
    }
    // The outer side sweeps round the point. The inner side keeps the corner where its two edges
    // meet when that lies on both segments (half of each, leaving room for the next join);
    // otherwise the whole section turns round the point and the two sides overlap there.
    float reach = e * std::tan(std::fabs(turn) * 0.5f);
    // For a half width of 10 and a right-angle turn, the inner corner lies 10 back along each
    // segment, so both must be at least 20 long.
    bool exactCorner = reach <= 0.5f * std::min(Vector2::Distance(p, prev), Vector2::Distance(next, p));
    bool leftTurn = turn > 0;
    Vector2 corner = (leftTurn ? miter : -miter) / cosHalf;
    // A left turn has its outer side on the right. Rotating the incoming normal by the whole turn
    // ends on the outgoing normal, so the sweep meets both segments squarely.
    Vector2 outerStart = leftTurn ? -np : np;
    int steps = ArcSteps(turn, e + 0.5f);
    for (int s = 0; s <= steps; ++s) {
        Vector2 outer = Rotate(outerStart, turn * static_cast<float>(s) / static_cast<float>(steps));
        Vector2 inner = exactCorner ? corner : -outer;
        Section section{p, leftTurn ? inner : outer, leftTurn ? outer : inner, e};
        EmitSection(section, profile, connect || s > 0);
    }
}

// A start cap and an end cap about the same point make a full circle; the direction is arbitrary
// but must be the same for both so that their square sections coincide.
void MeshBuilder::EmitDot(Vector2 point, float halfWidth, const ShadeProfile& profile) {
    EmitCap(point, Vector2{1, 0}, halfWidth, profile, true);
    EmitCap(point, Vector2{1, 0}, halfWidth, profile, false);
}

} // namespace pr
