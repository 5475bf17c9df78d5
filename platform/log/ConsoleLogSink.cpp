/*
 * Writes each log line with a level prefix to a C stream, turning colour markup into ANSI escapes
 * first when that stream is a terminal. The conversion is a single left-to-right scan that keeps a
 * count of open colour tags and copies whatever it doesn't recognise.
 */
#include "platform/log/ConsoleLogSink.h"

#include "platform/math/Color.h"

#include <unistd.h>

namespace pr {

namespace {
constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kAnsiReset = "\x1b[0m";

// Reads "<color=#RRGGBB>" (or a name-less hex without '#') at the start of `text`.
bool TryReadOpenTag(std::string_view text, size_t& tagLength, Color& color) {
    if (text.substr(0, kOpenTag.size()) != kOpenTag) return false;
    size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    auto parsed = Color::FromHex(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    if (!parsed) return false;
    color = *parsed;
    // Counts the '>' too: "<color=#FF0000>" has it at index 14, so the caller skips 15 characters.
    tagLength = end + 1;
    return true;
}
} // namespace

// The terminal check is made once here, so `out` must already be open.
ConsoleLogSink::ConsoleLogSink(std::FILE* out) : _out(out), _isTerminal(isatty(fileno(out)) == 1) {}

std::string ConsoleLogSink::MarkupToAnsi(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 16);
    int depth = 0;
    for (size_t i = 0; i < text.size();) {
        size_t tagLength = 0;
        Color color;
        if (text[i] == '<' && TryReadOpenTag(text.substr(i), tagLength, color)) {
            result += "\x1b[38;2;" + std::to_string(color.RByte()) + ";" + std::to_string(color.GByte()) + ";" +
                      std::to_string(color.BByte()) + "m";
            ++depth;
            // Only a tag that parsed is skipped whole; a broken one falls through and is copied
            // character by character.
            i += tagLength;
        } else if (depth > 0 && text.substr(i, kCloseTag.size()) == kCloseTag) {
            result += kAnsiReset;
            --depth;
            // A closing tag with no open one never gets here and stays in the text.
            i += kCloseTag.size();
        } else {
            result += text[i++];
        }
    }
    // Ends a colour left open, so it doesn't run on into the next line.
    if (depth > 0) result += kAnsiReset;
    return result;
}

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
    // Exception shares the error prefix, and Debug shares the one of Info.
    const char* prefix = level >= LogLevel::Error ? "[E] " : (level == LogLevel::Warning ? "[W] " : "[I] ");
    std::string line = _isTerminal ? MarkupToAnsi(text) : std::string(text);
    std::fprintf(_out, "%s%s\n", prefix, line.c_str());
    std::fflush(_out);
}

} // namespace pr
