/*
 * Filters lines by level and passes the rest to the current sink, one at a time under a single
 * mutex, with the console sink standing in when none is set.
 */
#include "platform/log/Log.h"

#include "platform/log/ConsoleLogSink.h"

#include <atomic>
#include <mutex>

namespace pr {

namespace {
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}
ConsoleLogSink& ConsoleSink() {
    static ConsoleLogSink sink;
    return sink;
}
ILogSink* g_sink = nullptr;
std::atomic<LogLevel> g_minimumLevel{LogLevel::Debug};
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Checked before the lock, so dropped lines never wait for a slow sink.
    if (level < g_minimumLevel.load()) return;
    // Held while the sink writes, so a sink must not log or call `SetSink` from its own `Write`:
    // the mutex is not recursive.
    std::lock_guard lock(SinkMutex());
    (g_sink ? *g_sink : static_cast<ILogSink&>(ConsoleSink())).Write(level, text);
}

ILogSink* Log::SetSink(ILogSink* sink) {
    // Waits for a write in progress, so afterwards no thread is still inside the previous sink
    // through `Write`.
    std::lock_guard lock(SinkMutex());
    ILogSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { g_minimumLevel = level; }
LogLevel Log::MinimumLevel() { return g_minimumLevel.load(); }

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Exception: return "Exception";
    }
    return "?";
}

} // namespace pr
