#pragma once

#include "platform/ui/Graphic.h"

/// Colour changes of interface graphics.
class GraphicExtensions final {
public:
    /// The graphic's colour with only its alpha replaced.
    static void SetAlpha(pr::Graphic& graphic, float value) {
        pr::Color color = graphic.GetColor();
        color.a = value;
        graphic.SetColor(color);
    }
};
