#pragma once

#include "platform/math/Color.h"

/// How well one colour reads on another, as the web's accessibility guidelines measure it:
/// relative luminance of sRGB colours and the contrast ratio between two of them (1 to 21).
class ColorContrast {
public:
    /// Text and marks that must be read need at least this ratio against what is under them.
    static constexpr float Readable = 3;

    /// 0 (black) to 1 (white), from the colour's sRGB channels; alpha is ignored.
    static float RelativeLuminance(const pr::Color& color);
    /// (lighter + 0.05) / (darker + 0.05), whichever of the two is lighter.
    static float Ratio(const pr::Color& a, const pr::Color& b);
    /// `top` with its alpha laid over an opaque `bottom`.
    static pr::Color Over(const pr::Color& top, const pr::Color& bottom);
};
