#pragma once

#include <cstdint>
#include <memory>

namespace pr {

class SignalCore;

/// A handle to one subscription of a signal. It does not own the subscription: dropping it leaves
/// the handler connected (see ScopedConnection for one that ends with its owner). Safe to use after
/// the signal is gone, when it reads as disconnected.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<SignalCore> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}

    /// Ends the subscription; false when it had already ended. Safe from inside the handler.
    bool Disconnect();
    bool IsConnected() const;

private:
    std::weak_ptr<SignalCore> _core;
    std::uint64_t _id = 0;
};

} // namespace pr
