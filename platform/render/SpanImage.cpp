#include "platform/render/SpanImage.h"

#include <algorithm>
#include <cstddef>
#include <emmintrin.h>
#include <utility>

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

/// Four pixels at a time of `OverPixel`, each channel widened to 16 bits.
__m128i OverFour(__m128i source, __m128i target) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep32 = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(source, 24));
    const __m128i keep16 = _mm_or_si128(keep32, _mm_slli_epi32(keep32, 16));
    const __m128i half = _mm_set1_epi16(128);
    auto scale = [&](__m128i channels, __m128i keep) {
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(channels, keep), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i low = scale(_mm_unpacklo_epi8(target, zero), _mm_unpacklo_epi32(keep16, keep16));
    const __m128i high = scale(_mm_unpackhi_epi8(target, zero), _mm_unpackhi_epi32(keep16, keep16));
    return _mm_add_epi8(source, _mm_packus_epi16(low, high));
}

void BlendOver(const uint32_t* source, uint32_t* target, int count) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i over = OverFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), over);
    }
    for (; x < count; ++x)
        target[x] = OverPixel(source[x], target[x]);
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

enum class Kind { Clear, Opaque, Translucent };

Kind KindOf(uint32_t pixel) {
    const uint32_t alpha = pixel >> kAlphaShift;
    return alpha == 0 ? Kind::Clear : alpha == 255 ? Kind::Opaque : Kind::Translucent;
}

/// Runs shorter than this are not worth a span of their own: they are blended with their neighbours.
constexpr int kShortestRun = 8;

/// The end of the run of pixels of `line`'s kind starting at `x`, and its kind; runs of clear or
/// opaque pixels too short to matter count as translucent.
std::pair<int, Kind> RunFrom(const uint32_t* line, int x, int width) {
    const Kind kind = KindOf(line[x]);
    int end = x + 1;
    while (end < width && KindOf(line[end]) == kind)
        ++end;
    if (kind == Kind::Translucent || end - x >= kShortestRun) return {end, kind};
    return {end, Kind::Translucent};
}

} // namespace

void SpanImage::Take(const uint32_t* pixels, int width, int height, int pitch) {
    _spans.clear();
    _pixels.clear();
    _width = width;
    _height = height;
    for (int row = 0; row < height; ++row) {
        const uint32_t* line = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int x = 0; x < width;) {
            auto [end, kind] = RunFrom(line, x, width);
            if (kind != Kind::Clear) {
                // Neighbouring blended runs join into one span.
                const bool opaque = kind == Kind::Opaque;
                Span* last = _spans.empty() ? nullptr : &_spans.back();
                if (last && !opaque && !last->opaque && last->row == row && last->x + last->width == x)
                    last->width += end - x;
                else
                    _spans.push_back({row, x, end - x, _pixels.size(), opaque});
                for (int i = x; i < end; ++i)
                    _pixels.push_back(ClampToAlpha(line[i]));
            }
            x = end;
        }
    }
}

void SpanImage::LayOver(uint32_t* target, int pitch, int x, int y, const PixelBox& clip) const {
    const int clipRight = clip.x + clip.width, clipBottom = clip.y + clip.height;
    for (const Span& span : _spans) {
        const int row = y + span.row;
        if (row < clip.y || row >= clipBottom) continue;
        const int from = std::max(x + span.x, clip.x), to = std::min(x + span.x + span.width, clipRight);
        if (from >= to) continue;
        uint32_t* line = target + static_cast<std::ptrdiff_t>(row) * pitch + from;
        const uint32_t* source = _pixels.data() + span.first + (from - x - span.x);
        if (span.opaque)
            std::copy(source, source + (to - from), line);
        else
            BlendOver(source, line, to - from);
    }
}

} // namespace pr
