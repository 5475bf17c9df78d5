#pragma once

#include "platform/signal/ScopedConnection.h"
#include "platform/signal/Signal.h"

#include <utility>

namespace quendel {

/// An event of the SDK: the engine's signal under the names the SDK's callers use. `Add` answers
/// the subscription; hold it in a ScopedConnection to end it with its owner.
template <class... Args> class SdkEvent : public pr::Signal<Args...> {
public:
    using Base = pr::Signal<Args...>;
    using Handler = typename Base::Handler;
    using Token = pr::Connection;

    /// `name` names the handlers in the log; it must outlive the event (a literal does).
    explicit SdkEvent(const char* name = "SDK event handler") : Base(name) {}

    Token Add(Handler handler) { return this->Connect(std::move(handler)); }
    void Clear() { this->DisconnectAll(); }
    bool IsEmpty() const { return this->Count() == 0; }
    void Invoke(Args... args) const { this->Emit(args...); }
};

} // namespace quendel
