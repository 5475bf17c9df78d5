#include "gameplay/view/BlockerRenderer.h"

#include "gameplay/view/BlockerAnimations.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/math/Mathf.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/ShadeStyle.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/GameObject.h"

namespace {
/// How far a door slides, in door widths, when fully open.
constexpr float kSlide = 1.1f;
/// Openness from which the doors fade out.
constexpr float kFadeFrom = 0.5f;
} // namespace

BlockerRenderer::BlockerRenderer() : _doors{BoardMeshes::BlockerDoor(-1), BoardMeshes::BlockerDoor(1)} {}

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
    for (const pr::FlatMeshPart& door : _doors) {
        float side = &door == &_doors[0] ? -1.0f : 1.0f;
        float slide = side * open * kSlide * BoardMeshes::SlotRadius;
        _points.clear();
        for (pr::Vector2 p : door.outline)
            _points.push_back(transform.TransformPoint({p.x + slide, door.height, p.y}));
        pr::ShadeStyle style =
            pr::ShadeStyle::Shaded(door.color.WithAlpha(door.color.a * alpha), door.highlight, door.shade)
                .WithOutline(door.outlineColor.WithAlpha(door.outlineColor.a * alpha),
                             door.outlineWidth * ppu);
        context.painter.Shape(_points, style, DepthBias());
    }
}
