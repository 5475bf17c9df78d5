/*
 * Copies a text one character at a time, jumping over a colour tag wherever one starts.
 */
#include "sdk/core/debug/ColorMarkup.h"

namespace quendel {

std::string ColorMarkup::Strip(std::string_view text) {
    constexpr std::string_view open = "<color=";
    constexpr std::string_view close = "</color>";
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, open.size(), open) == 0) {
            const size_t end = text.find('>', i);
            // An opening tag with no '>' after it is not skipped: its characters are copied like
            // any other text.
            if (end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        if (text.compare(i, close.size(), close) == 0) {
            i += close.size();
            continue;
        }
        plain += text[i++];
    }
    return plain;
}

} // namespace quendel
