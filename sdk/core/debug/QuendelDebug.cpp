/*
 * Moves engine log lines from a listener that may be written to on other threads into a text and a
 * list of entries that live in function statics, outlasting the component. Update drains the
 * listener and passes the lines to Collect, which trims both copies and raises the event.
 * Listening starts in Awake and ends with the dispatcher or the component, whichever goes first.
 */
#include "sdk/core/debug/QuendelDebug.h"

#include "foundation/utilities/text/Utf8.h"
#include "platform/scene/Ref.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/utilities/EngineEventsDispatcher.h"

#include <algorithm>

namespace quendel {

std::string& QuendelDebug::SharedLog() {
    static std::string log;
    return log;
}

SdkEvent<const std::string&>& QuendelDebug::OnLogMessage() {
    static SdkEvent<const std::string&> event{"QuendelDebug.OnLogMessage handler"};
    return event;
}

std::deque<EngineLogLine>& QuendelDebug::SharedEntries() {
    static std::deque<EngineLogLine> entries;
    return entries;
}

void QuendelDebug::ClearLog() {
    SharedLog().clear();
    SharedEntries().clear();
}

void QuendelDebug::Collect(const std::string& line, pr::LogLevel level) {
    std::string& log = SharedLog();
    log.insert(0, line + "\n");
    // The newest text is in front, so the cut drops the oldest and may leave part of a line at the
    // end.
    if (log.size() > MaxLogLength) log.resize(Utf8::BoundaryAtOrBefore(log, MaxLogLength));
    std::deque<EngineLogLine>& entries = SharedEntries();
    entries.push_front({level, line});
    size_t kept = 0, length = 0;
    // The 1 counts the newline a line has in the text. Entries are kept whole or dropped: after a
    // 3000-byte line, one of 2500 no longer fits, as 3001 + 2501 is over 5000.
    while (kept < entries.size() && length + entries[kept].text.size() + 1 <= MaxLogLength)
        length += entries[kept++].text.size() + 1;
    // A newest line that is too long by itself still stays as the one entry.
    entries.resize(std::max<size_t>(kept, 1));
    OnLogMessage().Invoke(line);
}

void QuendelDebug::Awake() {
    _listener = std::make_unique<EngineLogListener>();
    if (Quendel::Instance()) {
        FollowTheRoot();
        return;
    }
    // The root does not exist yet: follow it once it is made, keeping any earlier handler.
    std::function<void()> earlier = Quendel::OnInstanceCreated;
    // The hook can outlive this component, so it holds a reference that is checked when called,
    // not `this`.
    pr::Ref<QuendelDebug> self(*this);
    Quendel::OnInstanceCreated = [earlier, self] {
        if (earlier) earlier();
        if (QuendelDebug* debug = self.Get()) debug->FollowTheRoot();
    };
}

void QuendelDebug::FollowTheRoot() {
    auto* dispatcher = Quendel::GetServiceLocator().Resolve<IEngineEventsDispatcher>();
    if (!dispatcher) return;
    _dispatcherDestroyed = dispatcher->OnDispatcherDestroy().Add([this] { StopListening(); });
}

void QuendelDebug::Update() {
    if (!_listener) return;
    // The lines are taken out before handlers run, so a line logged by a handler waits for the
    // next Update.
    for (const EngineLogLine& line : _listener->Drain())
        Collect(line.text, line.level);
}

void QuendelDebug::StopListening() { _listener.reset(); }

void QuendelDebug::OnDestroy() { StopListening(); }

} // namespace quendel
