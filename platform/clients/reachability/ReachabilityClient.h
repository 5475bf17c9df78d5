#pragma once

#include "platform/signal/Signal.h"

#include <memory>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the platform's network reachability query: online by default. Scenario section
/// "reachability": "online" (false starts offline), "onlineAfterSeconds" (an offline start comes
/// online after that many real seconds).
class ReachabilityClient {
public:
    static constexpr const char* kName = "reachability";

    explicit ReachabilityClient(ClientHub& hub);
    ~ReachabilityClient();

    bool IsOnline() const { return _online; }
    /// A change is journalled and announced; setting the same value again does nothing.
    void SetOnline(bool online);
    /// Raised on the main thread with the new value after each change.
    Signal<bool>& OnChanged() { return _onChanged; }

private:
    std::unique_ptr<Journal> _journal;
    Signal<bool> _onChanged{"a reachability handler"};
    bool _online = true;
};

} // namespace pr::clients
