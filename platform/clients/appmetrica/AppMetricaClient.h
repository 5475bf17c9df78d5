#pragma once

#include <memory>
#include <string>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the AppMetrica client: activation (the api key masked), events by name or with
/// their JSON text, and the buffer sends, each a line of the journal "appmetrica".
class AppMetricaClient {
public:
    static constexpr const char* kName = "appmetrica";

    explicit AppMetricaClient(ClientHub& hub);
    ~AppMetricaClient();

    void Activate(const std::string& apiKey, bool logs);
    void ReportEvent(const std::string& name);
    /// An unreadable JSON text is journalled as it came, under "json".
    void ReportEvent(const std::string& name, const std::string& json);
    void SendEventsBuffer();

private:
    std::unique_ptr<Journal> _journal;
};

} // namespace pr::clients
