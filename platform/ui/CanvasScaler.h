#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace pr {

/// How a canvas on the same object scales with the screen: a constant factor, or a factor that
/// makes the reference resolution fit, blending between matching its width (0) and height (1).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    float ConstantScaleFactor() const { return _constantScaleFactor; }
    void SetConstantScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    /// Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    /// The factor for a screen of that size; always above 0.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    float _constantScaleFactor = 1;
    Vector2 _referenceResolution{1080, 1920};
    float _matchWidthOrHeight = 0;
};

} // namespace pr
