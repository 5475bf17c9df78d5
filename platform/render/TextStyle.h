#pragma once

#include "platform/math/Color.h"

#include <string>

namespace pr {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

/// How a text is drawn inside its box: font by registered name, size in pixels, colour, alignment,
/// and whether it wraps at the box width (lines also break at '\n').
struct TextStyle {
    std::string font = "DejaVuSans";
    float size = 24;
    Color color = Color::White();
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = false;
};

} // namespace pr
