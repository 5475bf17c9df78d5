/*
 * Each frame LateUpdate turns the animator's state and its normalized time into one openness
 * value, and Render later turns that value into the slide and fade of both doors. Openness is
 * carried over between frames, so a state cut short hands its current opening to the next one.
 */
#include "gameplay/view/BlockerRenderer.h"

#include "gameplay/view/BoardMeshes.h"
#include "platform/math/Mathf.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/ShadeStyle.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/GameObject.h"

namespace {
/// How far a door slides, in slot radii, when fully open.
constexpr float kSlide = 1.1f;
/// Openness from which the doors fade out.
constexpr float kFadeFrom = 0.5f;
} // namespace

BlockerRenderer::BlockerRenderer() : _doors{BoardMeshes::BlockerDoor(-1), BoardMeshes::BlockerDoor(1)} {}

float BlockerRenderer::OpennessOf(std::string_view state) {
    if (state == FullClose) return 0;
    if (state == SemiOpen) return 0.5f;
    return 1;
}

void BlockerRenderer::LateUpdate() {
    const auto* component = GetGameObject().GetComponent<pr::AnimatorComponent>();
    if (!component) {
        // Fully open has zero alpha, so Render draws nothing for an object without an animator.
        _openness = 1;
        return;
    }
    const pr::Animator& animator = component->GetAnimator();
    float t = pr::Mathf::Clamp01(animator.NormalizedTime());
    const std::string& state = animator.CurrentStateName();
    // The first state shows where it ends: a level starts with its blockers in place.
    if (!_seenState) _openness = OpennessOf(state);
    // A new leg starts on a change of state, or when time runs backwards because the same state
    // was played again. If Full_Close is left at 0.6, the next state starts from 0.6 and the doors
    // don't jump.
    if (!_seenState || state != _state || t < _lastNormalizedTime) {
        _seenState = true;
        _state = state;
        _startOpenness = _openness;
    }
    _lastNormalizedTime = t;
    _openness = pr::Mathf::Lerp(_startOpenness, OpennessOf(state), t);
}

void BlockerRenderer::Render(pr::RenderContext& context) {
    // Opaque up to half open, then a linear fade: openness 0.75 gives alpha 0.5, and 1 gives 0.
    float alpha = _openness <= kFadeFrom ? 1 : 1 - (_openness - kFadeFrom) / (1 - kFadeFrom);
    if (alpha <= 0) return;
    const pr::Transform& transform = GetTransform();
    float ppu = context.camera.PixelsPerUnitAt(context.camera.DepthOf(transform.Position()));
    for (size_t i = 0; i < _doors.size(); ++i) {
        const pr::FlatMeshPart& door = _doors[i];
        // The left door moves towards -x and the right towards +x, each by 0.209 when fully open.
        float slide = (i == 0 ? -1.0f : 1.0f) * _openness * kSlide * BoardMeshes::SlotRadius;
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
