#include "gameplay/hud/GameScreenSprites.h"

#include "platform/math/Vector2.h"
#include "platform/render/IRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace GameScreenSprites {
namespace {

using pr::Vector2;
/// A shape is a function from a point in sprite units (the sprite spans -1..1 on both axes, +y
/// up) to the signed distance to its edge: below 0 inside. Every shape here changes no faster
/// than the distance itself, which lets a pixel far from the edge be taken whole.
using Shape = float (*)(Vector2);

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

/// A turn by a fixed angle, its sine and cosine worked out once.
struct Turn {
    float cos, sin;
    explicit Turn(float degrees)
        : cos(std::cos(degrees * std::numbers::pi_v<float> / 180)),
          sin(std::sin(degrees * std::numbers::pi_v<float> / 180)) {}
    Vector2 operator()(Vector2 p) const { return {p.x * cos - p.y * sin, p.x * sin + p.y * cos}; }
};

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
    static const std::array<Turn, 3> kBlades{Turn(0), Turn(-120), Turn(-240)};
    float d = Circle(p, {0, 0}, 0.18f);
    for (const Turn& turn : kBlades)
        d = std::min(d, Ellipse(turn(p), {0, 0.5f}, {0.26f, 0.42f}));
    return d;
}

float SnowflakeShape(Vector2 p) {
    static const std::array<Turn, 6> kArms{Turn(0),    Turn(-60),  Turn(-120),
                                           Turn(-180), Turn(-240), Turn(-300)};
    float d = Circle(p, {0, 0}, 0.16f);
    for (const Turn& turn : kArms) {
        const Vector2 q = turn(p);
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

/// Coverage of one pixel by `shape`: four samples, each counting by how far inside it is.
float Coverage(Shape shape, int x, int row, float pixel) {
    constexpr std::array<float, 2> kSamples{0.25f, 0.75f};
    float coverage = 0;
    for (float sy : kSamples)
        for (float sx : kSamples) {
            const Vector2 p{-1 + (static_cast<float>(x) + sx) * pixel,
                            1 - (static_cast<float>(row) + sy) * pixel};
            coverage += std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
        }
    return coverage / 4;
}

pr::Image Render(int size, Shape shape) {
    pr::Image image(size, size);
    const float pixel = 2.0f / static_cast<float>(size);
    // Every sample lies within 0.36 pixels of the centre, and a sample counts partly only within
    // half a pixel of the edge: a centre a whole pixel away from it is wholly in or out.
    const float wholePixel = pixel;
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            const Vector2 centre{-1 + (static_cast<float>(x) + 0.5f) * pixel,
                                 1 - (static_cast<float>(row) + 0.5f) * pixel};
            const float distance = shape(centre);
            const float coverage = distance >= wholePixel    ? 0.0f
                                   : distance <= -wholePixel ? 1.0f
                                                             : Coverage(shape, x, row, pixel);
            image.SetPixel(x, row, pr::Color::White().WithAlpha(coverage));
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
    // Made when a frame first shows them, not at start.
    for (std::string_view name : {Scissors, Fan, Snowflake, Lock, Finger, Arrow, Ring})
        renderer.RegisterTextureSource(name, [name] { return Make(name, kSize); });
}

} // namespace GameScreenSprites
