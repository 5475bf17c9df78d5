/*
 * Installs itself as the log's sink for its lifetime and stores copies of the lines under its own
 * mutex, so lines can arrive from one thread while another queries them.
 */
#include "platform/log/LogCapture.h"

namespace pr {

// `_previous` is declared last, so the mutex and the list exist before the first line can arrive.
LogCapture::LogCapture() : _previous(Log::SetSink(this)) {}

// Nested captures must end in reverse order, as each puts back the sink it found.
LogCapture::~LogCapture() { Log::SetSink(_previous); }

void LogCapture::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    _entries.push_back({level, std::string(text)});
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel atLeast) const {
    std::lock_guard lock(_mutex);
    for (const auto& entry : _entries)
        if (entry.level >= atLeast && entry.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel atLeast) const {
    std::lock_guard lock(_mutex);
    size_t n = 0;
    for (const auto& entry : _entries) n += entry.level >= atLeast ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace pr
