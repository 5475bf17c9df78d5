#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the audience network's client, which the mediation adapter starts before the
/// mediation client: it records the calls; there is nothing to script.
class AudienceNetworkClient {
public:
    static constexpr const char* kName = "audience_network";

    explicit AudienceNetworkClient(ClientHub& hub);
    ~AudienceNetworkClient();

    void Initialize();
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    bool IsInitialized() const { return _initialized; }

private:
    std::unique_ptr<Journal> _journal;
    bool _initialized = false;
};

} // namespace pr::clients
