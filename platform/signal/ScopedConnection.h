#pragma once

#include "platform/signal/Connection.h"

#include <utility>

namespace pr {

/// Owns one subscription of a signal and ends it when it goes or is given another one, so a
/// component's handlers end with the component instead of by hand.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ~ScopedConnection() { _connection.Disconnect(); }
    ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _connection.Disconnect();
            _connection = std::exchange(other._connection, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    bool Disconnect() { return _connection.Disconnect(); }
    bool IsConnected() const { return _connection.IsConnected(); }

private:
    Connection _connection;
};

} // namespace pr
