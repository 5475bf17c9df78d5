#pragma once

#include <string>
#include <string_view>

namespace pr {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

/// Where log lines go: the console while the game runs, a capture in tests.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// The process-wide log. Thread-safe; texts are passed to the sink unchanged (colour markup included).
class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }

    /// Replaces the sink; returns the previous one. nullptr restores the console sink.
    static ILogSink* SetSink(ILogSink* sink);
    /// Lines below this level are dropped before they reach the sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
};

const char* LogLevelName(LogLevel level);

} // namespace pr
