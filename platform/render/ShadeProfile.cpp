/*
 * Builds colour stops from the middle of a shape outwards, each a share of the half extent plus a
 * pixel offset. Of, Flat and Soft append them in order through Add and end with a stop of zero
 * alpha; Distance then places a stop for a given size.
 */
#include "platform/render/ShadeProfile.h"

#include <algorithm>

namespace pr {
namespace {

// Half a pixel either side of the edge blends the shape into what lies under it.
constexpr float kEdgeBlend = 0.5f;
// Width of the blend between the shaded rim and the outline.
constexpr float kOutlineBlend = 0.75f;

Color Darker(const Color& c, float amount) {
    float k = 1.0f - Mathf::Clamp01(amount);
    return {c.r * k, c.g * k, c.b * k, c.a};
}

} // namespace

// Stops past `kMaxStops` are dropped; the longest profile here, an outlined one, uses 6 of 8.
void ShadeProfile::Add(float scale, float offset, const Color& color) {
    if (_count < kMaxStops) _stops[_count++] = Stop{scale, offset, color};
}

ShadeProfile ShadeProfile::Of(const ShadeStyle& style) {
    // The tint borrows the colour's alpha, so tinting never changes opacity.
    Color body = Color::Lerp(style.color, style.tint.WithAlpha(style.color.a), style.tintAmount);
    Color light = Color::Lerp(body, Color::White().WithAlpha(body.a), style.highlight);
    Color rim = Darker(body, style.shade);
    ShadeProfile p;
    p.Add(0, 0, light);
    p.Add(0.45f, 0, body);
    if (style.outlineWidth > 0) {
        float w = style.outlineWidth;
        Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * body.a);
        // With width 2 the rim ends at e - 2.75, the outline runs from e - 2 to e - 0.5 and is
        // gone at e + 0.5.
        p.Add(1, -(w + kOutlineBlend), rim);
        p.Add(1, -w, outline);
        p.Add(1, -kEdgeBlend, outline);
        p.Add(1, kEdgeBlend, outline.WithAlpha(0));
    } else {
        p.Add(1, -kEdgeBlend, rim);
        p.Add(1, kEdgeBlend, rim.WithAlpha(0));
    }
    return p;
}

ShadeProfile ShadeProfile::Flat(const Color& color) {
    ShadeProfile p;
    p.Add(0, 0, color);
    p.Add(1, -kEdgeBlend, color);
    p.Add(1, kEdgeBlend, color.WithAlpha(0));
    return p;
}

ShadeProfile ShadeProfile::Soft(const Color& color, float softness) {
    float s = std::max(softness, kEdgeBlend);
    ShadeProfile p;
    p.Add(0, 0, color);
    p.Add(1, -s, color);
    p.Add(1, s, color.WithAlpha(0));
    return p;
}

// Call in stop order, passing the last result. For e = 1 and outline width 2 the rim would land at
// -1.75; it is held at the body's 0.45, so bands never fold back.
float ShadeProfile::Distance(size_t i, float e, float previous) const {
    return std::max(previous, _stops[i].scale * e + _stops[i].offset);
}

} // namespace pr
