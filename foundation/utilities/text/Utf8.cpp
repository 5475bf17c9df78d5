/*
 * Decodes UTF-8 one character at a time and finds where a text can be cut without splitting one.
 * Malformed bytes are not an error in either function. Next reads text[i] unchecked, so callers
 * must keep i below text.size().
 */
#include "foundation/utilities/text/Utf8.h"

namespace {
// The -1 covers continuation bytes, C0 and C1, which could only begin overlong forms, and F5
// upwards, which would pass U+10FFFF.
int ContinuationCount(unsigned char lead) {
    if (lead >= 0xC2 && lead < 0xE0) return 1;
    if (lead >= 0xE0 && lead < 0xF0) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}
} // namespace

char32_t Utf8::Next(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    const int length = ContinuationCount(lead);
    if (length < 0 || i + static_cast<size_t>(length) > text.size()) return Replacement;
    // Keeps the payload bits of the lead byte: five, four or three of them for one, two or three
    // continuation bytes.
    char32_t c = lead & (0x3F >> length);
    for (int k = 0; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) return Replacement;
        c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return Replacement;
    // Only a valid sequence is skipped whole. After a failure i is just past the lead byte, so E2
    // 82 41 reads as U+FFFD, U+FFFD, "A".
    i += static_cast<size_t>(length);
    return c;
}

size_t Utf8::BoundaryAtOrBefore(std::string_view text, size_t length) {
    if (length >= text.size()) return text.size();
    size_t cut = length;
    auto isContinuation = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    // With "é" (C3 A9) and a limit of 1, the byte at 1 is a continuation, so the cut steps back to
    // 0.
    while (cut > 0 && length - cut < 3 && isContinuation(cut))
        --cut;
    return isContinuation(cut) ? length : cut;
}
