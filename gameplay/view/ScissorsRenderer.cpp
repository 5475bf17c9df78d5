#include "gameplay/view/ScissorsRenderer.h"

#include "platform/math/Mathf.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/ShadeStyle.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cmath>

namespace {

/// The screw the blades turn about; the cut point (the part's origin) lies ahead of it.
constexpr float kScrewZ = -0.22f;
/// One blade in its half's frame (screw at the origin, tip along +z): a long, narrowing edge.
constexpr std::array<pr::Vector2, 6> kBlade{
    {{-0.035f, -0.03f}, {0.03f, -0.03f}, {0.045f, 0.12f}, {0.02f, 0.45f}, {0, 0.62f}, {-0.02f, 0.3f}}};
/// The handle's ring behind the screw, on the blade's side.
constexpr pr::Vector2 kHandleCenter{0.075f, -0.22f};
constexpr float kHandleRadius = 0.085f;
constexpr float kHandleWidth = 0.05f;
constexpr int kHandleSegments = 20;
constexpr float kScrewRadius = 0.028f;

const pr::Color kSteel = pr::Color::FromBytes(214, 222, 234);
const pr::Color kHandle = pr::Color::FromBytes(255, 112, 67);
const pr::Color kScrew = pr::Color::FromBytes(90, 96, 110);
const pr::Color kOutline = pr::Color::FromBytes(24, 26, 36);
constexpr float kOutlineWidth = 0.012f;
/// The shadow on the board, away from the light as the pins' shadows fall.
const pr::Vector3 kShadowDirection{0.35f, -1, -0.45f};
const pr::ShadowStyle kShadow{pr::Color(0, 0, 0, 0.3f), 0.04f};

pr::Vector2 Turned(pr::Vector2 p, float degrees) {
    float a = degrees * pr::Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

} // namespace

float ScissorsRenderer::Openness() const {
    const auto* animator = GetGameObject().GetComponentInParent<pr::AnimatorComponent>();
    return animator ? pr::Mathf::Clamp01(animator->GetAnimator().GetFloat(OpenProperty)) : 1;
}

float ScissorsRenderer::Opacity() const {
    const auto* animator = GetGameObject().GetComponentInParent<pr::AnimatorComponent>();
    return animator ? pr::Mathf::Clamp01(animator->GetAnimator().GetFloat(FadeProperty)) : 1;
}

pr::Vector3 ScissorsRenderer::World(pr::Vector2 local, float angle, float height) const {
    pr::Vector2 p = Turned(local, angle);
    return GetTransform().TransformPoint({p.x, height, p.y + kScrewZ});
}

void ScissorsRenderer::DrawHalf(pr::RenderContext& context, float side, float angle, float alpha, float ppu) {
    // The lower half first; each half a hair above the one before.
    float height = Height + (side > 0 ? 0.004f : 0);
    float worldHeight = (World({0, 0}, 0, height) - World({0, 0}, 0, 0)).Magnitude();
    pr::Vector3 shadow = kShadowDirection * worldHeight;
    _points.clear();
    for (pr::Vector2 p : kBlade)
        _points.push_back(World({p.x * side, p.y}, angle, height));
    context.painter.ShapeShadow(_points, shadow,
                                {kShadow.color.WithAlpha(kShadow.color.a * alpha), kShadow.softness});
    context.painter.Shape(_points,
                          pr::ShadeStyle::Shaded(kSteel.WithAlpha(alpha), 0.5f, 0.35f)
                              .WithOutline(kOutline.WithAlpha(alpha), kOutlineWidth * ppu),
                          DepthBias());
    _points.clear();
    for (int i = 0; i <= kHandleSegments; ++i) {
        float a = 2 * pr::Mathf::Pi * static_cast<float>(i) / kHandleSegments;
        pr::Vector2 p{kHandleCenter.x * side + kHandleRadius * std::cos(a),
                      kHandleCenter.y + kHandleRadius * std::sin(a)};
        _points.push_back(World(p, angle, height));
    }
    float scale = GetTransform().LossyScale().x;
    context.painter.Ribbon(_points, kHandleWidth * scale,
                           pr::ShadeStyle::Shaded(kHandle.WithAlpha(alpha), 0.45f, 0.4f)
                               .WithOutline(kOutline.WithAlpha(alpha), kOutlineWidth * ppu),
                           DepthBias());
}

void ScissorsRenderer::Render(pr::RenderContext& context) {
    float alpha = Opacity();
    if (alpha <= 0) return;
    float angle = OpenHalfAngle * Openness();
    float ppu = context.camera.PixelsPerUnitAt(context.camera.DepthOf(GetTransform().Position())) *
                GetTransform().LossyScale().x;
    // Each handle's blade crosses to the other side at the screw: opening turns the halves apart.
    DrawHalf(context, -1, angle, alpha, ppu);
    DrawHalf(context, 1, -angle, alpha, ppu);
    pr::Vector3 screw = World({0, 0}, 0, Height + 0.008f);
    context.painter.Disc(screw, kScrewRadius * GetTransform().LossyScale().x,
                         pr::ShadeStyle::Shaded(kScrew.WithAlpha(alpha), 0.4f, 0.3f), GetTransform().Up(),
                         DepthBias());
}
