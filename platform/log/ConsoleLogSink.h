#pragma once

#include "platform/log/Log.h"

#include <cstdio>
#include <string>

namespace pr {

/// Writes log lines to standard error. On a terminal the "<color=#RRGGBB>" markup becomes terminal
/// colours; anywhere else the text is written verbatim.
class ConsoleLogSink : public ILogSink {
public:
    explicit ConsoleLogSink(std::FILE* out = stderr);
    void Write(LogLevel level, std::string_view text) override;

    /// Turns colour markup into 24-bit ANSI sequences; unknown or broken tags stay as they are.
    static std::string MarkupToAnsi(std::string_view text);

private:
    std::FILE* _out;
    bool _isTerminal;
};

} // namespace pr
