#pragma once

#include "platform/scene/Component.h"
#include "platform/signal/ScopedConnection.h"
#include "sdk/core/SdkEvent.h"
#include "sdk/core/debug/EngineLogListener.h"

#include <deque>
#include <memory>
#include <string>

namespace quendel {

/// The debug console's log collector. While one exists, each engine log line is put in front of
/// the shared log with a newline (newest first), the log is kept to `MaxLogLength` and
/// `OnLogMessage` is raised. It stops listening when the SDK's events dispatcher goes.
class QuendelDebug final : public pr::Component {
public:
    static constexpr bool IsDebug = false;
    static constexpr size_t MaxLogLength = 5000;

    /// The collected text, newest line first; shared by every collector for the run.
    static const std::string& Log() { return SharedLog(); }
    /// The same lines with their levels, newest first, within the same length; the console's
    /// filtered pages read them.
    static const std::deque<EngineLogLine>& Entries() { return SharedEntries(); }
    static void ClearLog();
    /// Raised on the main thread for each line collected, with the line.
    static SdkEvent<const std::string&>& OnLogMessage();

    /// Puts `line` in front of the log and cuts the log to its first `MaxLogLength` bytes, never
    /// inside a character.
    static void Collect(const std::string& line, pr::LogLevel level = pr::LogLevel::Info);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::string& SharedLog();
    static std::deque<EngineLogLine>& SharedEntries();
    void FollowTheRoot();
    void StopListening();

    std::unique_ptr<EngineLogListener> _listener;
    pr::ScopedConnection _dispatcherDestroyed;
};

} // namespace quendel
