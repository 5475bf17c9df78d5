#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the system browser: only https addresses, opened through the desktop's opener with
/// an argument vector (never a shell), and only when the scenario allows it ("browser":
/// {"open": true}); otherwise the address is logged.
class SystemBrowserClient {
public:
    static constexpr const char* kName = "browser";

    explicit SystemBrowserClient(ClientHub& hub);
    ~SystemBrowserClient();
    /// False for a refused address or an opener that could not start.
    bool Open(std::string_view url);

private:
    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
};

} // namespace pr::clients
