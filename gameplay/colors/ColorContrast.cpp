/*
 * Computes luminance and contrast from colours whose channels are first made linear.
 */
#include "gameplay/colors/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace {
// Channel 0.5 becomes about 0.214.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
} // namespace

float ColorContrast::RelativeLuminance(const pr::Color& color) {
    // The weights add up to 1, so white gives 1.
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ColorContrast::Ratio(const pr::Color& a, const pr::Color& b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

pr::Color ColorContrast::Over(const pr::Color& top, const pr::Color& bottom) {
    pr::Color mixed = pr::Color::Lerp(bottom, top, top.a);
    return mixed.WithAlpha(1);
}
