#pragma once

#include "platform/log/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace quendel {

/// One line of the engine's log as a listener receives it.
struct EngineLogLine {
    pr::LogLevel level;
    std::string text;
};

/// Hears every line written to the engine's log while it lives, from any thread, and hands them
/// to its owner on the main thread through `Drain`. The first listener puts one forwarding sink in
/// front of the log's sink (what was written still reaches it); the last one takes it away again.
class EngineLogListener {
public:
    EngineLogListener();
    ~EngineLogListener();
    EngineLogListener(const EngineLogListener&) = delete;
    EngineLogListener& operator=(const EngineLogListener&) = delete;

    /// The lines heard since the last call, oldest first.
    std::vector<EngineLogLine> Drain();

private:
    friend class EngineLogTap;
    void Hear(pr::LogLevel level, std::string_view text);

    std::mutex _mutex;
    std::vector<EngineLogLine> _pending;
};

} // namespace quendel
