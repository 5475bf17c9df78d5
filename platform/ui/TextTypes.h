#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>
#include <string_view>

namespace pr {

/// Where a text sits in its box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Horizontal fraction of an anchor: 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
/// Vertical fraction counted from the top: 0 upper, 0.5 middle, 1 lower.
inline float FractionFromTop(TextAnchor anchor) { return static_cast<int>(anchor) / 3 * 0.5f; }

/// Whether lines break at the box width or run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
/// Whether lines below the box are cut off or drawn past it.
enum class VerticalWrapMode { Truncate, Overflow };

/// The default font: the one the renderer always has.
inline constexpr std::string_view kDefaultFont = "DejaVuSans";

/// Measures texts for layout; the renderer offers the real measure, tests and headless runs
/// without fonts an estimate.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    /// Size in pixels of `text` at `fontSize`; `wrapWidth` 0 breaks only at '\n'.
    virtual Vector2 Measure(std::string_view text, std::string_view font, float fontSize,
                            float wrapWidth) = 0;
};

/// A measure without fonts: every character is 0.55 of the size wide, a line 1.2 of it tall.
class EstimatedTextMeasurer : public ITextMeasurer {
public:
    Vector2 Measure(std::string_view text, std::string_view font, float fontSize, float wrapWidth) override;
};

} // namespace pr
