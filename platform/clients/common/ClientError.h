#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pr::clients {

/// An outside client's error: a code and a message.
struct ClientError {
    int code = 0;
    std::string message;
};

/// A completion that carries an error or none.
using ErrorCallback = std::function<void(std::optional<ClientError>)>;

} // namespace pr::clients
