/*
 * Turns a screen size into one scale factor, and keeps the settings in ranges where the logarithms
 * and divisions work.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace pr {

namespace {
constexpr float kSmallestFactor = 1e-3f;
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is turned down as well.
    if (!(factor >= kSmallestFactor)) {
        Log::Warning("CanvasScaler: a scale factor must be positive; 1 is used");
        factor = 1;
    }
    _constantScaleFactor = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x >= 1 && resolution.y >= 1)) {
        Log::Warning("CanvasScaler: a reference resolution needs both sides of at least 1; kept as it was");
        return;
    }
    _referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = Mathf::Clamp01(match); }

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _constantScaleFactor;
    // A side of 0 would send its logarithm to minus infinity.
    if (screenSize.x < 1 || screenSize.y < 1) return 1;
    // Blending in log space makes a match of 0.5 treat a wider and a taller screen alike.
    float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    // With a 1080x1920 reference, a 2160x1920 screen gives logarithms 1 and 0; a match of 0.5
    // blends them to 0.5, a factor of about 1.41. The lower bound keeps the result usable as a
    // divisor.
    return std::max(std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, _matchWidthOrHeight)),
                    kSmallestFactor);
}

} // namespace pr
