#include "gameplay/view/BlockerRenderer.h"

#include "gameplay/view/BlockerAnimations.h"
#include "gameplay/view/BoardMeshes.h"
#include "gameplay/view/FigureOutlines.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/ShadeStyle.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/GameObject.h"

namespace {
const pr::Color kDoor = pr::Color::FromBytes(150, 158, 176);
const pr::Color kDoorOutline = pr::Color::FromBytes(40, 44, 58);
constexpr float kOutlineWidth = 0.012f;
/// How far a door slides, in radii, when fully open.
constexpr float kSlide = 1.1f;
/// Openness from which the doors fade out.
constexpr float kFadeFrom = 0.5f;
} // namespace

float BlockerRenderer::Openness() const {
    const auto* animator = GetGameObject().GetComponent<pr::AnimatorComponent>();
    return animator ? pr::Mathf::Clamp01(animator->GetFloat(BlockerAnimations::OpenProperty)) : 1;
}

void BlockerRenderer::Render(pr::RenderContext& context) {
    float open = Openness();
    float alpha = open <= kFadeFrom ? 1 : 1 - (open - kFadeFrom) / (1 - kFadeFrom);
    if (alpha <= 0) return;
    const pr::Transform& transform = GetTransform();
    float ppu = context.camera.PixelsPerUnitAt(context.camera.DepthOf(transform.Position()));
    pr::ShadeStyle style = pr::ShadeStyle::Shaded(kDoor.WithAlpha(alpha), 0.35f, 0.4f)
                               .WithOutline(kDoorOutline.WithAlpha(alpha), kOutlineWidth * ppu);
    for (float side : {-1.0f, 1.0f}) {
        FigureOutlines::HalfDisc(_radius, side, _door);
        _points.clear();
        for (pr::Vector2 p : _door)
            _points.push_back(transform.TransformPoint(
                {p.x + side * open * kSlide * _radius, BoardMeshes::BlockerHeight, p.y}));
        context.painter.Shape(_points, style, DepthBias());
    }
}
