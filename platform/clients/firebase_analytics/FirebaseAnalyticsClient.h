#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the analytics service's published client: the log level and each logged event
/// with its typed parameters go to the journal "firebase_analytics". Its dependency check is the
/// AnalyticsDependencyClient.
class FirebaseAnalyticsClient {
public:
    static constexpr const char* kName = "firebase_analytics";

    explicit FirebaseAnalyticsClient(ClientHub& hub);
    ~FirebaseAnalyticsClient();

    void SetLogLevel(const std::string& level);
    /// `parameters` is an object of name to integer, floating or text value; empty logs the name alone.
    void LogEvent(const std::string& name, const nlohmann::json& parameters);

private:
    std::unique_ptr<Journal> _journal;
};

} // namespace pr::clients
