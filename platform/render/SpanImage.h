#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pr {

/// A rectangle of whole pixels, rows counted from the top.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture held as premultiplied ARGB pixels, which is what blending draws onto a transparent
/// surface gives, row by row in runs of opaque pixels (copied when laid) and of translucent ones
/// (blended); clear runs are left out. Laying it over a frame is the premultiplied "over", the
/// same (to rounding) as blending each of its draws onto that frame.
class SpanImage {
public:
    /// Takes `width` x `height` pixels, rows from the top, `pitch` pixels apart.
    void Take(const uint32_t* pixels, int width, int height, int pitch);
    /// Lays the picture with its top-left corner at (`x`, `y`) of `target` (rows `pitch` pixels
    /// apart), changing only pixels inside `clip`, which must lie inside the target.
    void LayOver(uint32_t* target, int pitch, int x, int y, const PixelBox& clip) const;
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Pixels held (those that are not clear).
    size_t PixelCount() const { return _pixels.size(); }

private:
    /// Pixels of one row that are all opaque (copied) or blended.
    struct Span {
        int row, x, width;
        size_t first;
        bool opaque;
    };
    std::vector<Span> _spans;
    std::vector<uint32_t> _pixels;
    int _width = 0;
    int _height = 0;
};

} // namespace pr
