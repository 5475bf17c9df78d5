#include "sdk/core/debug/EngineLogListener.h"

#include "platform/log/ConsoleLogSink.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace quendel {

/// The one sink the listeners share: it copies each line to every listener, then passes it on.
class EngineLogTap final : public pr::ILogSink {
public:
    static EngineLogTap& Instance() {
        static EngineLogTap tap;
        return tap;
    }

    // The sink is swapped outside the list's lock: the log calls Write under its own lock, and
    // Write takes the list's lock, so holding both here in the other order could dead-lock.
    void Add(EngineLogListener& listener) {
        std::lock_guard install(_installMutex);
        bool first = false;
        {
            std::lock_guard lock(_mutex);
            _listeners.push_back(&listener);
            first = _listeners.size() == 1;
        }
        if (first) _next = pr::Log::SetSink(this);
    }

    void Remove(EngineLogListener& listener) {
        std::lock_guard install(_installMutex);
        {
            std::lock_guard lock(_mutex);
            std::erase(_listeners, &listener);
            if (!_listeners.empty()) return;
        }
        // Another sink may have been put in front of this one meanwhile: it keeps its place.
        pr::ILogSink* current = pr::Log::SetSink(_next.load());
        if (current != this) pr::Log::SetSink(current);
        _next = nullptr;
    }

    void Write(pr::LogLevel level, std::string_view text) override {
        {
            std::lock_guard lock(_mutex);
            for (EngineLogListener* listener : _listeners)
                listener->Hear(level, text);
        }
        pr::ILogSink* next = _next.load();
        (next ? *next : static_cast<pr::ILogSink&>(_console)).Write(level, text);
    }

private:
    std::mutex _installMutex;
    std::mutex _mutex;
    std::vector<EngineLogListener*> _listeners;
    std::atomic<pr::ILogSink*> _next = nullptr;
    pr::ConsoleLogSink _console;
};

EngineLogListener::EngineLogListener() { EngineLogTap::Instance().Add(*this); }
EngineLogListener::~EngineLogListener() { EngineLogTap::Instance().Remove(*this); }

std::vector<EngineLogLine> EngineLogListener::Drain() {
    std::lock_guard lock(_mutex);
    return std::exchange(_pending, {});
}

void EngineLogListener::Hear(pr::LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    _pending.push_back({level, std::string(text)});
}

} // namespace quendel
