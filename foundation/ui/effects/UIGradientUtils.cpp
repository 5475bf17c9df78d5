/*
 * Stateless maths for gradients over a rect: directions, interpolation and blending of whole
 * vertices. A direction keeps the cosine in x and the sine in y, and callers depend on that order.
 * UIGradient takes one from RotationDirection and, if asked, corrects it with
 * CompensateAspectRatio.
 */
#include "foundation/ui/effects/UIGradientUtils.h"

#include "foundation/ui/geometry/GeometryMath.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Utils {

namespace {
bool Approximately(float a, float b) {
    // The tolerance grows with the values; its tiny floor keeps it above zero, so 0 and 0 pass the
    // strict comparison.
    float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

uint8_t LerpChannel(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
}

pr::Vector4 LerpFirstThree(const pr::Vector4& a, const pr::Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, 0};
}

pr::Color LerpUnclamped(const pr::Color& a, const pr::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

pr::Vector2 UIGradientUtils::RotationDirection(float angle) {
    float radians = angle * GeometryMath::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

// The rect's width must not be zero. For 200 by 100, (0.707, 0.707) becomes (0.354, 0.707),
// normalised to (0.447, 0.894).
pr::Vector2 UIGradientUtils::CompensateAspectRatio(const pr::Rect& rect, pr::Vector2 direction) {
    return GeometryMath::Normalized(pr::Vector2{direction.x * rect.height / rect.width, direction.y});
}

UIGradientUtils::Matrix2x3 UIGradientUtils::LocalPositionMatrix(const pr::Rect& rect, pr::Vector2 direction) {
    float c = direction.x, s = direction.y;
    float ax = rect.x / rect.width + 0.5f;
    float ay = rect.y / rect.height + 0.5f;
    return {c / rect.width, s / rect.height, -(c * ax - s * ay - 0.5f),
            s / rect.width, c / rect.height, -(s * ax + c * ay - 0.5f)};
}

// Nearly equal ends give 0 instead of a division by almost nothing. From 10 to 20, 25 gives 1.5,
// clamped to 1.
float UIGradientUtils::InverseLerp(float a, float b, float v) {
    return Approximately(a, b) ? 0.0f : pr::Mathf::Clamp01((v - a) / (b - a));
}

pr::Color UIGradientUtils::BilinearLerp(const pr::Color& a1, const pr::Color& a2, const pr::Color& b1,
                                        const pr::Color& b2, pr::Vector2 t) {
    // Blends each pair by t.x, then the two results by t.y; t is not clamped, so values outside
    // 0..1 extrapolate.
    return LerpUnclamped(LerpUnclamped(a1, a2, t.x), LerpUnclamped(b1, b2, t.x), t.y);
}

void UIGradientUtils::Lerp(const pr::UIVertex& a, const pr::UIVertex& b, float t, pr::UIVertex& c) {
    // Clamping first keeps the byte channels in range.
    t = pr::Mathf::Clamp01(t);
    c.position = pr::Vector3::LerpUnclamped(a.position, b.position, t);
    c.normal = pr::Vector3::LerpUnclamped(a.normal, b.normal, t);
    c.color = {LerpChannel(a.color.r, b.color.r, t), LerpChannel(a.color.g, b.color.g, t),
               LerpChannel(a.color.b, b.color.b, t), LerpChannel(a.color.a, b.color.a, t)};
    c.tangent = LerpFirstThree(a.tangent, b.tangent, t);
    c.uv0 = LerpFirstThree(a.uv0, b.uv0, t);
    c.uv1 = LerpFirstThree(a.uv1, b.uv1, t);
}

} // namespace Utils
