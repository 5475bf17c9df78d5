#pragma once

#include "platform/math/Color.h"
#include "platform/render/ShadeStyle.h"

#include <array>
#include <cstddef>

namespace pr {

/// The colour bands from the middle of a shape or ribbon out to just past its edge. A stop sits
/// at `scale` of the half extent plus `offset` pixels; the last stop is the transparent rim that
/// stands in for anti-aliasing.
class ShadeProfile {
public:
    struct Stop {
        float scale;
        float offset;
        Color color;
    };
    static constexpr size_t kMaxStops = 8;

    static ShadeProfile Of(const ShadeStyle& style);
    static ShadeProfile Flat(const Color& color);
    /// A soft-edged fill: the colour fades out over `softness` pixels either side of the edge.
    static ShadeProfile Soft(const Color& color, float softness);

    size_t Count() const { return _count; }
    const Stop& operator[](size_t i) const { return _stops[i]; }
    /// Distance from the middle in pixels of stop `i` for a half extent `e`, never below the stop before.
    float Distance(size_t i, float e, float previous) const;

private:
    void Add(float scale, float offset, const Color& color);

    std::array<Stop, kMaxStops> _stops{};
    size_t _count = 0;
};

} // namespace pr
