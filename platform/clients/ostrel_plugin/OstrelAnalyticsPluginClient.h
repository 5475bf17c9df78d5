#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the event-analytics native plug-in: every static call with its instance name
/// (absent for the default instance) as one line of the journal "ostrel_analytics", in call order;
/// the api key and the tracking id are masked, event properties are journalled as objects.
class OstrelAnalyticsPluginClient {
public:
    static constexpr const char* kName = "ostrel_analytics";
    static constexpr const char* LibraryVersion = "stand-in 1.0";

    using Instance = std::optional<std::string>;

    explicit OstrelAnalyticsPluginClient(ClientHub& hub);
    ~OstrelAnalyticsPluginClient();

    void Init(const Instance& instance, const std::string& apiKey, const std::string& trackingId);
    void EnableForegroundTracking(const Instance& instance);
    void SetDebug(const Instance& instance, bool isDebug);
    void SetTrackingOptions(const Instance& instance, const std::string& json);
    void LogEvent(const Instance& instance, const std::string& evt);
    void LogEvent(const Instance& instance, const std::string& evt, const std::string& json);
    void LogEvent(const Instance& instance, const std::string& evt, const std::string& json,
                  bool outOfSession);
    void SetAbProperties(const Instance& instance, const std::string& evt, const std::string& json);
    void ClearAbProperties(const Instance& instance);
    void SetServer(const Instance& instance, const std::string& value);
    void SetMinTimeBetweenSessionsMillis(const Instance& instance, std::int64_t milliseconds);
    void SetLibraryName(const Instance& instance, const std::string& libraryName);
    std::string GetLibraryVersion(const Instance& instance);
    void EnableCoppaControl(const Instance& instance);
    void DisableCoppaControl(const Instance& instance);

private:
    std::unique_ptr<Journal> _journal;
};

} // namespace pr::clients
