#include "platform/json/JsonInput.h"

#include <fmt/format.h>

namespace pr {
namespace {

/// The offset just past the string whose opening quote is at `quote`, or the text's end when it
/// is not closed (the parser then names that fault).
std::size_t SkipString(std::string_view text, std::size_t quote) {
    for (std::size_t i = quote + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        } else if (text[i] == '\0') {
            return i;
        }
    }
    return text.size();
}

} // namespace

std::optional<std::string> JsonInput::CheckShape(std::string_view text) {
    std::size_t depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            continue;
        }
        if (c == '\0') return fmt::format("a NUL byte at offset {}; JSON text holds none", i);
        if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                return fmt::format("nested deeper than {} levels at offset {}", MaxDepth, i);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        ++i;
    }
    return std::nullopt;
}

} // namespace pr
