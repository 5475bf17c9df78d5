/*
 * Estimates a text's size from its character count and fixed proportions, line by line.
 */
#include "platform/ui/TextTypes.h"

#include <algorithm>
#include <cmath>

namespace pr {

namespace {
constexpr float kCharacterWidth = 0.55f;
constexpr float kLineHeight = 1.2f;

/// Counts UTF-8 code points, not bytes, so accented texts measure like plain ones.
size_t CodePoints(std::string_view text) {
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter counts
    // once.
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

Vector2 EstimatedTextMeasurer::Measure(std::string_view text, std::string_view, float fontSize,
                                       float wrapWidth) {
    float advance = fontSize * kCharacterWidth;
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    // The equality gives an empty text one line and "a\n" two.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        float width = static_cast<float>(CodePoints(text.substr(start, end - start))) * advance;
        // At size 20, ten characters are 110 wide; a wrap width of 50 makes that 3 lines, 72 tall.
        int wrapped = wrapWidth > 0 && width > wrapWidth ? static_cast<int>(std::ceil(width / wrapWidth)) : 1;
        widest = std::max(widest, wrapped > 1 ? wrapWidth : width);
        lines += wrapped;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * fontSize * kLineHeight};
}

} // namespace pr
