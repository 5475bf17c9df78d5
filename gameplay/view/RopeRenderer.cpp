/*
 * Draws the rope each frame as one ribbon per unbroken run of particles. Render gathers a run in
 * `_piece`, DrawPiece trims its cut ends in place and paints shadow and ribbon, and CurveOf
 * supplies the curve between those steps. `_piece` is a shared working buffer, so it must hold the
 * whole run before DrawPiece is called. `_drawn` keeps the last curve under each piece's index,
 * which lets a resting rope skip the rebuild. StyleOf reads the material anew for each piece, so
 * tint and pulse go on changing while the curve stays the same.
 */
#include "gameplay/view/RopeRenderer.h"

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldPainter.h"
#include "platform/world/RopeActorComponent.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {
constexpr float kHighlight = 0.45f;
constexpr float kShade = 0.35f;
/// The share of the limit tint at full stretch: the rope's own colour still shows through.
constexpr float kMaxTint = 0.85f;
/// World widths of the outline at rest and at the top of a pulse.
constexpr float kOutlineWidth = 0.012f;
constexpr float kPulseOutlineWidth = 0.03f;
const pr::Color kPulseOutline = pr::Color(1, 1, 0.92f);
/// How much darker than the rope its outline is.
constexpr float kOutlineDarkness = 0.45f;
/// The shadow lies on the board a little away from the light.
const pr::Vector3 kShadowOffset{0.025f, -0.04f, -0.03f};
const pr::ShadowStyle kShadow{pr::Color(0, 0, 0, 0.28f), 0.03f};
} // namespace

float RopeRenderer::OutlinePulse() const {
    const pr::Material* material = DrawMaterial();
    if (!material || !material->IsKeywordEnabled(BounceOutlineKeyword)) return 0;
    // The remainder is taken in double before the narrowing to float, so the pulse stays smooth
    // however long the game has run.
    double phase =
        std::fmod(pr::Time::UnscaledGameTime(), static_cast<double>(OutlinePulsePeriod)) / OutlinePulsePeriod;
    // Starts and ends each period at 0 with no jump: 0.2 s into the 0.8 s period gives 0.5, and
    // 0.4 s gives 1.
    return 0.5f - 0.5f * std::cos(2 * pr::Mathf::Pi * static_cast<float>(phase));
}

pr::ShadeStyle RopeRenderer::StyleOf(float pixelsPerUnit) const {
    const pr::Material* material = DrawMaterial();
    pr::Color color = material ? material->GetColor() : pr::Color::White();
    pr::ShadeStyle style = pr::ShadeStyle::Shaded(color, kHighlight, kShade);
    float limit = material ? pr::Mathf::Clamp01(material->GetFloat(LimitFactorProperty)) : 0;
    pr::Color tint = material && material->HasColor(LimitColorProperty)
                         ? material->GetColor(LimitColorProperty)
                         : DefaultLimitColor;
    style = style.WithTint(tint, limit * kMaxTint);
    float pulse = OutlinePulse();
    // The alpha is set last, so the outline stays opaque whatever the rope colour's own alpha.
    pr::Color outline = pr::Color::Lerp(color * kOutlineDarkness, kPulseOutline, pulse).WithAlpha(1);
    float width = kOutlineWidth + (kPulseOutlineWidth - kOutlineWidth) * pulse;
    return style.WithOutline(outline, width * pixelsPerUnit);
}

void RopeRenderer::Render(pr::RenderContext& context) {
    const pr::RopeActorComponent* actor = GetGameObject().GetComponent<pr::RopeActorComponent>();
    const pr::IRopeSolver* solver = actor ? actor->Solver() : nullptr;
    if (!solver) return;
    std::span<const pr::StructuralElement> elements = actor->Elements();
    if (elements.empty()) {
        const std::vector<pr::Vector3>& path = PathPoints();
        _piece.assign(path.begin(), path.end());
        DrawPiece(context, 0, false, false);
        return;
    }
    // A torn rope has lost the element where it was cut: each run of joined particles is drawn
    // as a piece of its own, drawn back a little from the cut so that the cut shows.
    _piece.clear();
    size_t pieces = 0;
    // No particle has index -1, so the first element opens a piece, and `last >= 0` below tells a
    // real cut from that first start.
    int last = -1;
    bool cutBefore = false;
    for (const pr::StructuralElement& element : elements) {
        // Elements (0,1), (1,2), (3,4) break at 3: particles 0-1-2 are drawn as piece 0 with a cut
        // at the end, and 3-4 follow after the loop as piece 1 with a cut at the start.
        if (element.particle1 != last) {
            if (!_piece.empty()) DrawPiece(context, pieces++, cutBefore, true);
            cutBefore = last >= 0;
            _piece.clear();
            _piece.push_back(solver->Position(element.particle1).XYZ());
        }
        _piece.push_back(solver->Position(element.particle2).XYZ());
        last = element.particle2;
    }
    DrawPiece(context, pieces, cutBefore, false);
}

void RopeRenderer::DrawPiece(pr::RenderContext& context, size_t index, bool cutAtStart, bool cutAtEnd) {
    float radius = Radius();
    if (cutAtStart) RopePath::Shorten(_piece, CutGapInRadii * radius, true);
    if (cutAtEnd) RopePath::Shorten(_piece, CutGapInRadii * radius, false);
    // Shorten leaves a single point when the gap uses up the piece, so a piece cut at both ends
    // and no longer than 3 radii is not drawn.
    if (_piece.size() < 2) return;
    const pr::Camera& camera = context.camera;
    const float pixelsPerUnit = camera.PixelsPerUnitAt(camera.DepthOf(_piece[_piece.size() / 2]));
    const std::vector<pr::Vector3>& curve =
        CurveOf(index, radius, StillPixels / std::max(pixelsPerUnit, 1e-6f));
    RenderUnder(context, curve, 2 * radius);
    const pr::Vector3& middle = curve[curve.size() / 2];
    context.painter.Ribbon(curve, 2 * radius, StyleOf(camera.PixelsPerUnitAt(camera.DepthOf(middle))),
                           DepthBias());
}

const std::vector<pr::Vector3>& RopeRenderer::CurveOf(size_t index, float radius, float still) {
    if (_drawn.size() <= index) _drawn.resize(index + 1);
    DrawnPiece& drawn = _drawn[index];
    // The sizes are compared first because std::equal reads as many stored particles as `_piece`
    // has.
    const bool moved = drawn.particles.size() != _piece.size() ||
                       !std::equal(_piece.begin(), _piece.end(), drawn.particles.begin(),
                                   [still](const pr::Vector3& a, const pr::Vector3& b) {
                                       return pr::Vector3::Distance(a, b) <= still;
                                   });
    if (moved || drawn.curve.empty()) {
        // Stored only on a rebuild, so slow drift adds up against the particles the curve was made
        // from until it passes `still`.
        drawn.particles.assign(_piece.begin(), _piece.end());
        const std::vector<pr::Vector3>& curve = _path.Build(_piece, radius);
        // Copied because Build returns a buffer that the next piece's Build overwrites.
        drawn.curve.assign(curve.begin(), curve.end());
    }
    return drawn.curve;
}

void RopeRenderer::RenderUnder(pr::RenderContext& context, const std::vector<pr::Vector3>& points,
                               float width) {
    context.painter.RibbonShadow(points, width, kShadowOffset, kShadow);
}
