#include "gameplay/hud/GameScreenSprites.h"

#include "platform/math/Vector2.h"
#include "platform/render/IRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace GameScreenSprites {
namespace {

using pr::Vector2;
/// Signed distance in sprite units (the sprite spans -1..1 on both axes, +y up): below 0 inside.
using Shape = std::function<float(Vector2)>;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vector2 Rotate(Vector2 p, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

float Circle(Vector2 p, Vector2 c, float r) { return Length(p - c) - r; }

float RingSdf(Vector2 p, Vector2 c, float r, float halfWidth) {
    return std::abs(Length(p - c) - r) - halfWidth;
}

/// A segment from a to b with round ends, `r` thick on each side.
float Capsule(Vector2 p, Vector2 a, Vector2 b, float r) {
    const Vector2 pa = p - a, ba = b - a;
    const float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
    return Length(pa - ba * h) - r;
}

float Box(Vector2 p, Vector2 c, Vector2 half, float round = 0) {
    const Vector2 d{std::abs(p.x - c.x) - half.x + round, std::abs(p.y - c.y) - half.y + round};
    const Vector2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

/// An ellipse's distance, close enough for filled petals.
float Ellipse(Vector2 p, Vector2 c, Vector2 radii) {
    const Vector2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
    return (Length(q) - 1) * std::min(radii.x, radii.y);
}

float Union(std::initializer_list<float> distances) { return std::min(distances); }

float ScissorsShape(Vector2 p) {
    return Union({Capsule(p, {-0.45f, -0.35f}, {0.55f, 0.75f}, 0.09f),
                  Capsule(p, {0.45f, -0.35f}, {-0.55f, 0.75f}, 0.09f),
                  RingSdf(p, {-0.5f, -0.55f}, 0.25f, 0.08f), RingSdf(p, {0.5f, -0.55f}, 0.25f, 0.08f)});
}

float FanShape(Vector2 p) {
    float d = Circle(p, {0, 0}, 0.18f);
    for (float angle : {0.0f, 120.0f, 240.0f})
        d = std::min(d, Ellipse(Rotate(p, -angle), {0, 0.5f}, {0.26f, 0.42f}));
    return d;
}

float SnowflakeShape(Vector2 p) {
    float d = Circle(p, {0, 0}, 0.16f);
    for (float angle = 0; angle < 360; angle += 60) {
        const Vector2 q = Rotate(p, -angle);
        d = Union({d, Capsule(q, {0, 0}, {0, 0.85f}, 0.08f), Capsule(q, {0, 0.5f}, {0.22f, 0.72f}, 0.06f),
                   Capsule(q, {0, 0.5f}, {-0.22f, 0.72f}, 0.06f)});
    }
    return d;
}

float LockShape(Vector2 p) {
    const float shackle = std::max(RingSdf(p, {0, 0.15f}, 0.38f, 0.09f), -(p.y - 0.1f));
    return Union({Box(p, {0, -0.35f}, {0.6f, 0.45f}, 0.12f), shackle,
                  Capsule(p, {-0.38f, 0.15f}, {-0.38f, -0.1f}, 0.09f),
                  Capsule(p, {0.38f, 0.15f}, {0.38f, -0.1f}, 0.09f)});
}

float FingerShape(Vector2 p) {
    return Union({Capsule(p, {-0.05f, 0.0f}, {-0.05f, 0.78f}, 0.15f),
                  Box(p, {0.12f, -0.4f}, {0.42f, 0.42f}, 0.25f),
                  Capsule(p, {0.22f, -0.05f}, {0.22f, 0.22f}, 0.13f),
                  Capsule(p, {0.45f, -0.1f}, {0.45f, 0.12f}, 0.12f)});
}

/// A convex polygon with corners in counter-clockwise order; the distance is exact inside and
/// close enough outside for a one-pixel soft edge.
float Convex(Vector2 p, std::initializer_list<Vector2> corners) {
    float d = -1e9f;
    const Vector2* points = corners.begin();
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % count];
        const Vector2 edge = b - a;
        const float length = Length(edge);
        const Vector2 outward{edge.y / length, -edge.x / length};
        d = std::max(d, (p.x - a.x) * outward.x + (p.y - a.y) * outward.y);
    }
    return d;
}

float ArrowShape(Vector2 p) {
    // Points down: a shaft above a head.
    return Union(
        {Convex(p, {{0, -0.9f}, {0.75f, -0.1f}, {-0.75f, -0.1f}}), Box(p, {0, 0.4f}, {0.25f, 0.55f}, 0.08f)});
}

float RingShape(Vector2 p) { return RingSdf(p, {0, 0}, 0.85f, 0.1f); }

pr::Image Render(int size, const Shape& shape) {
    pr::Image image(size, size);
    constexpr std::array<float, 2> kSamples{0.25f, 0.75f};
    const float pixel = 2.0f / static_cast<float>(size);
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            float coverage = 0;
            for (float sy : kSamples)
                for (float sx : kSamples) {
                    const Vector2 p{-1 + (static_cast<float>(x) + sx) * pixel,
                                    1 - (static_cast<float>(row) + sy) * pixel};
                    coverage += std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
                }
            image.SetPixel(x, row, pr::Color::White().WithAlpha(coverage / 4));
        }
    return image;
}

} // namespace

pr::Image Make(std::string_view name, int size) {
    if (name == Scissors) return Render(size, ScissorsShape);
    if (name == Fan) return Render(size, FanShape);
    if (name == Snowflake) return Render(size, SnowflakeShape);
    if (name == Lock) return Render(size, LockShape);
    if (name == Finger) return Render(size, FingerShape);
    if (name == Arrow) return Render(size, ArrowShape);
    if (name == Ring) return Render(size, RingShape);
    return {};
}

void RegisterAll(pr::IRenderer& renderer) {
    constexpr int kSize = 128;
    for (std::string_view name : {Scissors, Fan, Snowflake, Lock, Finger, Arrow, Ring})
        renderer.RegisterTexture(name, Make(name, kSize));
}

} // namespace GameScreenSprites
