#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace pr {

/// How a filled shape or a ribbon is coloured: a lighter highlight, the body, a darker rim, an
/// optional outline just inside the edge, and a tint mixed into the body (a stretched rope turns
/// red). Shapes put the highlight spot at `highlightOffset`; ribbons run it along their middle.
struct ShadeStyle {
    Color color = Color::White();
    /// 0 to 1: how far the highlight goes from the body colour towards white.
    float highlight = 0;
    /// 0 to 1: how much darker the rim is than the body.
    float shade = 0;
    /// Where a shape's highlight sits, as a fraction of its half size, in screen terms (+y up).
    Vector2 highlightOffset{-0.3f, 0.3f};
    Color outlineColor = Color::Black();
    /// Outline width in pixels; 0 draws none.
    float outlineWidth = 0;
    Color tint = Color(1.0f, 0.25f, 0.2f);
    /// 0 to 1: how much of `tint` replaces the body colour.
    float tintAmount = 0;

    static ShadeStyle Flat(const Color& c) { return ShadeStyle{.color = c}; }
    static ShadeStyle Shaded(const Color& c, float highlight, float shade) {
        return ShadeStyle{.color = c, .highlight = highlight, .shade = shade};
    }
    ShadeStyle WithOutline(const Color& c, float width) const {
        ShadeStyle s = *this;
        s.outlineColor = c;
        s.outlineWidth = width;
        return s;
    }
    ShadeStyle WithTint(const Color& c, float amount) const {
        ShadeStyle s = *this;
        s.tint = c;
        s.tintAmount = amount;
        return s;
    }
};

} // namespace pr
