/*
 * Draws the fan and its wind as flat shapes in a plane facing the camera, laid out in shares of
 * the view's half height so they keep their place on the screen at any field of view. Render reads
 * the animator's properties and stores the plane's origin, axes and scale. DrawWind and DrawFan
 * then place their points through World, which depends on those stored values, so they must run
 * after that setup.
 */
#include "gameplay/view/FanRenderer.h"

#include "platform/math/Mathf.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/ShadeStyle.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace {

/// Sizes in shares of the view's half height.
constexpr float kHubInPlace = -0.72f;
// The cage's radius of 0.2 puts its top at -1.15 here, under the view's lower edge at -1. In
// place, its bottom is at -0.92, just inside the view.
constexpr float kHubBelow = -1.35f;
constexpr float kRadius = 0.2f;
constexpr float kRingWidth = 0.022f;
constexpr float kHubRadius = 0.035f;
constexpr int kBlades = 4;
constexpr int kBladeSegments = 14;
constexpr float kStandHalfWidth = 0.035f;
constexpr int kRingSegments = 40;
// Streaks and their points are spaced by dividing by the count less one, so both counts must be at
// least 2.
constexpr int kStreaks = 7;
constexpr int kStreakPoints = 10;
constexpr float kStreakLength = 0.35f;
constexpr float kStreakWidth = 0.014f;
/// How far a streak travels up the view over one cycle, and cycles a second.
constexpr float kStreakTravel = 2.3f;
constexpr float kStreakSpeed = 0.9f;

const pr::Color kBlade = pr::Color::FromBytes(120, 200, 255);
const pr::Color kCage = pr::Color::FromBytes(226, 234, 246);
const pr::Color kFace = pr::Color(0.75f, 0.85f, 1.0f, 0.18f);
const pr::Color kHub = pr::Color::FromBytes(84, 94, 116);
const pr::Color kStand = pr::Color::FromBytes(70, 80, 100);
const pr::Color kOutline = pr::Color::FromBytes(24, 26, 36);
const pr::Color kWind = pr::Color(1, 1, 1, 0.55f);
constexpr float kOutlineShare = 0.006f;

/// Each item a little nearer than the one before: they lie in one plane.
constexpr float kLayerStep = 1e-5f;

float Fraction(float x) { return x - std::floor(x); }

} // namespace

// Without an animator each property reads 0, so Render returns before drawing.
float FanRenderer::Property(std::string_view name) const {
    const auto* animator = GetGameObject().GetComponent<pr::AnimatorComponent>();
    return animator ? animator->GetAnimator().GetFloat(name) : 0;
}

// Show is clamped, so the hub can't overshoot either end; at 0.5 it is at -1.035.
pr::Vector2 FanRenderer::HubInView() const {
    float show = pr::Mathf::Clamp01(Property(ShowProperty));
    return {0, pr::Mathf::Lerp(kHubBelow, kHubInPlace, show)};
}

// Both axes scale by the half height, not x by the aspect, so circles stay round on a wide view.
pr::Vector3 FanRenderer::World(pr::Vector2 view) const {
    return _origin + _right * (view.x * _halfHeight) + _up * (view.y * _halfHeight);
}

void FanRenderer::Render(pr::RenderContext& context) {
    float show = Property(ShowProperty), wind = Property(WindProperty);
    if (show <= 0 && wind <= 0) return;
    const pr::Camera& camera = context.camera;
    // With the object 10 above the board the plane lies 5 ahead of the camera. The lower bound of
    // twice the near distance keeps it from being clipped when the object is very low or below
    // zero.
    float depth = std::max(PlaneDepth * GetTransform().Position().y, 2 * camera.NearClipPlane());
    _origin = camera.Position() + camera.Forward() * depth;
    _right = camera.Right();
    _up = camera.Up();
    _facing = -camera.Forward();
    _halfHeight = depth * std::tan(camera.FieldOfView() * pr::Mathf::Deg2Rad / 2);
    _aspect = camera.Aspect();
    // Outline widths are given in pixels, while ribbon widths and the disc radius are in world
    // units, so only outlines use this scale.
    _pixelsPerShare = camera.PixelsPerUnitAt(depth) * _halfHeight;
    const pr::Animator* animator = nullptr;
    if (const auto* component = GetGameObject().GetComponent<pr::AnimatorComponent>())
        animator = &component->GetAnimator();
    float time = animator ? animator->StateTime() : 0;
    if (wind > 0) DrawWind(context, pr::Mathf::Clamp01(wind), time);
    if (show > 0) DrawFan(context, HubInView(), Property(SpinProperty));
}

void FanRenderer::DrawWind(pr::RenderContext& context, float wind, float time) {
    float top = HubInView().y + kRadius;
    for (int i = 0; i < kStreaks; ++i) {
        // Spreads the streaks evenly over three quarters of the view's width: the first at -0.75
        // of the aspect, the fourth at 0, the last at +0.75.
        float x = (static_cast<float>(i) / (kStreaks - 1) * 2 - 1) * _aspect * 0.75f;
        // The offset of 0.37 staggers the streaks: at time 0 the first four have phases 0, 0.37,
        // 0.74 and 0.11.
        float phase = Fraction(time * kStreakSpeed + static_cast<float>(i) * 0.37f);
        float y = top + phase * kStreakTravel;
        _points.clear();
        for (int k = 0; k < kStreakPoints; ++k) {
            float t = static_cast<float>(k) / (kStreakPoints - 1);
            float sway = 0.025f * std::sin(6 * t + static_cast<float>(i) + 5 * time);
            _points.push_back(World({x + sway, y + t * kStreakLength}));
        }
        // Opacity is zero at both ends of the cycle, which hides the jump from the top back to the
        // fan.
        float alpha = kWind.a * wind * std::sin(pr::Mathf::Pi * phase);
        context.painter.Ribbon(_points, kStreakWidth * _halfHeight,
                               pr::ShadeStyle::Flat(kWind.WithAlpha(alpha)), DepthBias());
    }
}

void FanRenderer::DrawFan(pr::RenderContext& context, pr::Vector2 hub, float turns) {
    float outline = kOutlineShare * _pixelsPerShare;
    // Starts ten steps nearer than the wind, and each call of `next` goes one step further. Call
    // it once per item, in painting order, or the layers change places.
    float bias = DepthBias() - 10 * kLayerStep;
    auto next = [&bias] { return bias -= kLayerStep; };
    // The stand reaches a full half height below the hub, so its foot stays out of view even with
    // the fan in place, where it ends at -1.72.
    _points = {World({hub.x - kStandHalfWidth, hub.y - 1}), World({hub.x + kStandHalfWidth, hub.y - 1}),
               World({hub.x + kStandHalfWidth, hub.y}), World({hub.x - kStandHalfWidth, hub.y})};
    context.painter.Shape(_points, pr::ShadeStyle::Shaded(kStand, 0.3f, 0.3f).WithOutline(kOutline, outline),
                          next());
    // The face of the cage, then the same ring closed for its rim.
    _points.clear();
    // The inclusive bound repeats the first point at the end, 41 points in all. The rim ribbon
    // needs that to close its ring; the face drops it again, as a filled shape.
    for (int k = 0; k <= kRingSegments; ++k) {
        float a = 2 * pr::Mathf::Pi * static_cast<float>(k) / kRingSegments;
        _points.push_back(World(hub + pr::Vector2(std::cos(a), std::sin(a)) * kRadius));
    }
    _rim.assign(_points.begin(), _points.end());
    _points.pop_back();
    context.painter.Shape(_points, pr::ShadeStyle::Flat(kFace), next());
    for (int b = 0; b < kBlades; ++b) {
        // Blades are a quarter turn apart, so a spin of 0.25 puts each where the next one was.
        float along = 2 * pr::Mathf::Pi * (turns + static_cast<float>(b) / kBlades);
        pr::Vector2 d{std::cos(along), std::sin(along)}, n{-d.y, d.x};
        _points.clear();
        // A rounded blade: an ellipse from near the hub to near the cage.
        for (int k = 0; k < kBladeSegments; ++k) {
            float a = 2 * pr::Mathf::Pi * static_cast<float>(k) / kBladeSegments;
            // Along its length a blade runs from 0.08 to 0.92 of the cage's radius, and it is 0.2
            // of the radius to either side at its widest.
            pr::Vector2 p =
                d * (0.5f * kRadius + 0.42f * kRadius * std::cos(a)) + n * (0.2f * kRadius * std::sin(a));
            _points.push_back(World(hub + p));
        }
        context.painter.Shape(
            _points, pr::ShadeStyle::Shaded(kBlade, 0.45f, 0.35f).WithOutline(kOutline, outline), next());
    }
    context.painter.Ribbon(_rim, kRingWidth * _halfHeight,
                           pr::ShadeStyle::Shaded(kCage, 0.4f, 0.45f).WithOutline(kOutline, outline), next());
    // Drawn last, the hub covers the blades' inner ends, which start at 0.016 from the centre,
    // inside its radius of 0.035.
    context.painter.Disc(World(hub), kHubRadius * _halfHeight,
                         pr::ShadeStyle::Shaded(kHub, 0.45f, 0.3f).WithOutline(kOutline, outline), _facing,
                         next());
}
