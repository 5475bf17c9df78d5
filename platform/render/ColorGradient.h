#pragma once

#include "platform/math/Color.h"

#include <initializer_list>
#include <vector>

namespace pr {

/// Colours at times from 0 to 1, blended linearly between them; before the first key and after
/// the last the nearest key holds. With no keys it is white.
class ColorGradient {
public:
    struct Key {
        float time;
        Color color;
    };

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Key> keys);
    static ColorGradient Constant(const Color& color) { return ColorGradient({{0, color}}); }
    /// From `from` at 0 to `to` at 1 (e.g. fading out over a particle's life).
    static ColorGradient Between(const Color& from, const Color& to) {
        return ColorGradient({{0, from}, {1, to}});
    }

    void AddKey(float time, const Color& color);
    Color Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

} // namespace pr
