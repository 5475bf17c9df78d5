#include "gameplay/view/RopeRenderer.h"

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldPainter.h"
#include "platform/world/RopeActorComponent.h"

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
    double phase =
        std::fmod(pr::Time::UnscaledGameTime(), static_cast<double>(OutlinePulsePeriod)) / OutlinePulsePeriod;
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
        DrawPiece(context, false, false);
        return;
    }
    // A torn rope has lost the element where it was cut: each run of joined particles is drawn
    // as a piece of its own, drawn back a little from the cut so that the cut shows.
    _piece.clear();
    int last = -1;
    bool cutBefore = false;
    for (const pr::StructuralElement& element : elements) {
        if (element.particle1 != last) {
            if (!_piece.empty()) DrawPiece(context, cutBefore, true);
            cutBefore = last >= 0;
            _piece.clear();
            _piece.push_back(solver->Position(element.particle1).XYZ());
        }
        _piece.push_back(solver->Position(element.particle2).XYZ());
        last = element.particle2;
    }
    DrawPiece(context, cutBefore, false);
}

void RopeRenderer::DrawPiece(pr::RenderContext& context, bool cutAtStart, bool cutAtEnd) {
    float radius = Radius();
    if (cutAtStart) RopePath::Shorten(_piece, CutGapInRadii * radius, true);
    if (cutAtEnd) RopePath::Shorten(_piece, CutGapInRadii * radius, false);
    if (_piece.size() < 2) return;
    const std::vector<pr::Vector3>& curve = _path.Build(_piece, radius);
    RenderUnder(context, curve, 2 * radius);
    const pr::Vector3& middle = curve[curve.size() / 2];
    float pixelsPerUnit = context.camera.PixelsPerUnitAt(context.camera.DepthOf(middle));
    context.painter.Ribbon(curve, 2 * radius, StyleOf(pixelsPerUnit), DepthBias());
}

void RopeRenderer::RenderUnder(pr::RenderContext& context, const std::vector<pr::Vector3>& points,
                               float width) {
    context.painter.RibbonShadow(points, width, kShadowOffset, kShadow);
}
