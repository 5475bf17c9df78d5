#pragma once

#include "platform/log/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace pr {

/// Collects log lines verbatim while it lives; restores the previous sink when destroyed.
class LogCapture : public ILogSink {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;
    std::vector<Entry> Entries() const;
    /// True when some line at `level` or above contains `fragment`.
    bool Contains(std::string_view fragment, LogLevel atLeast = LogLevel::Debug) const;
    size_t Count(LogLevel atLeast) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    ILogSink* _previous;
};

} // namespace pr
