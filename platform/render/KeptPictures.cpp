#include "platform/render/KeptPictures.h"

#include <algorithm>
#include <cstddef>

namespace pr {
namespace {

constexpr uint32_t kAlphaShift = 24;

/// `source` over `target`, premultiplied: each channel of the target scaled by (255 - alpha) / 255,
/// rounded to nearest, plus the source's. Two channels at a time, eight bits apart in a word.
uint32_t OverPixel(uint32_t source, uint32_t target) {
    const uint32_t keep = 255 - (source >> kAlphaShift);
    uint32_t redBlue = (target & 0x00ff00ffu) * keep + 0x00800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t alphaGreen = ((target >> 8) & 0x00ff00ffu) * keep + 0x00800080u;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return source + (redBlue | alphaGreen);
}

/// A colour channel above the alpha would carry into its neighbour in `OverPixel`; blending can
/// leave one a step above by rounding.
uint32_t ClampToAlpha(uint32_t pixel) {
    const uint32_t alpha = pixel >> kAlphaShift;
    uint32_t result = pixel & 0xff000000u;
    for (uint32_t shift = 0; shift < kAlphaShift; shift += 8)
        result |= std::min((pixel >> shift) & 0xffu, alpha) << shift;
    return result;
}

} // namespace

void KeptPictures::Keep(int id, const uint32_t* pixels, int width, int height, int pitch) {
    Picture& picture = _pictures[id];
    picture.rows.clear();
    picture.pixels.clear();
    for (int row = 0; row < height; ++row) {
        const uint32_t* line = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
        int left = 0, right = width;
        while (left < right && (line[left] >> kAlphaShift) == 0)
            ++left;
        while (right > left && (line[right - 1] >> kAlphaShift) == 0)
            --right;
        if (left == right) continue;
        picture.rows.push_back({row, left, right - left, picture.pixels.size()});
        for (int x = left; x < right; ++x)
            picture.pixels.push_back(ClampToAlpha(line[x]));
    }
}

bool KeptPictures::LayOver(int id, uint32_t* target, int pitch) const {
    auto found = _pictures.find(id);
    if (found == _pictures.end()) return false;
    const Picture& picture = found->second;
    for (const Span& span : picture.rows) {
        uint32_t* line = target + static_cast<std::ptrdiff_t>(span.row) * pitch + span.x;
        const uint32_t* source = picture.pixels.data() + span.first;
        for (int x = 0; x < span.width; ++x) {
            const uint32_t pixel = source[x];
            const uint32_t alpha = pixel >> kAlphaShift;
            if (alpha == 255)
                line[x] = pixel;
            else if (alpha != 0)
                line[x] = OverPixel(pixel, line[x]);
        }
    }
    return true;
}

} // namespace pr
