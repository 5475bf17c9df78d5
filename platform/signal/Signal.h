#pragma once

#include "platform/signal/Connection.h"
#include "platform/signal/SignalCore.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pr {

/// Logs a handler that failed; `what` is the exception's text, or null when it was no exception.
void ReportFailedSignalHandler(const char* handlerKind, const char* what);

/// A list of handlers called in turn when the signal is emitted. Each call is guarded: a handler
/// that throws is logged and the others still run. Handlers run by `order` (lower first), then in
/// the order they connected. During an emission a newly connected handler waits for the next one
/// and a disconnected handler is not called again. Main thread only.
template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// `handlerKind` names the handlers in the log ("a frame hook"); it must outlive the signal.
    explicit Signal(const char* handlerKind = "a signal handler") : _handlerKind(handlerKind) {}
    ~Signal() {
        if (_core) _core->DisconnectAll();
    }
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Keep the answer (a ScopedConnection) to end the subscription; dropping it leaves it on.
    Connection Connect(Handler handler, int order = 0) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        const std::uint64_t id = _core->Connect(std::move(slot), order);
        return Connection(_core, id);
    }
    void DisconnectAll() { _core->DisconnectAll(); }
    std::size_t Count() const { return _core->Count(); }

    /// Safe when a handler destroys the signal: only what the call holds itself is used after it.
    void Emit(Args... args) const {
        const auto slots = _core->Snapshot();
        const char* kind = _handlerKind;
        for (const auto& slot : *slots)
            Call(*slot, kind, args...);
    }
    /// Last connected first (highest order first): for shutting down in reverse of starting.
    void EmitInReverse(Args... args) const {
        const auto slots = _core->Snapshot();
        const char* kind = _handlerKind;
        for (auto slot = slots->rbegin(); slot != slots->rend(); ++slot)
            Call(**slot, kind, args...);
    }

private:
    struct Slot : SignalSlot {
        Handler handler;
    };

    static void Call(SignalSlot& entry, const char* kind, Args&... args) {
        if (!entry.connected) return;
        try {
            static_cast<Slot&>(entry).handler(args...);
        } catch (const std::exception& error) {
            ReportFailedSignalHandler(kind, error.what());
        } catch (...) {
            ReportFailedSignalHandler(kind, nullptr);
        }
    }

    std::shared_ptr<SignalCore> _core = std::make_shared<SignalCore>();
    const char* _handlerKind;
};

} // namespace pr
