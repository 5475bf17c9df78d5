/*
 * Declares the platform used when a ClientHub exists: OstrelAnalytics calls it through
 * IOstrelAnalyticsPlatform, and it passes the calls on to the plug-in client it was constructed
 * with. MakePlatform builds a new object of this class for each client instance. The object does
 * not know which instance it serves, so the name in each call has to tell the plug-in.
 */
#pragma once

#include "sdk/analytics/ostrel/IOstrelAnalyticsPlatform.h"

namespace pr::clients {
// A forward declaration is enough for the reference held below, and keeps the client's header out
// of files that include this one.
class OstrelAnalyticsPluginClient;
}

namespace quendel {

/// The platform layer over the plug-in's stand-in (where the phone build calls the native
/// plug-in's static methods). Borrowed: the stand-in outlives the client instances.
class OstrelAnalyticsPlugin final : public IOstrelAnalyticsPlatform {
public:
    explicit OstrelAnalyticsPlugin(pr::clients::OstrelAnalyticsPluginClient& plugin) : _plugin(plugin) {}

    void Init(const Name& instanceName, const std::string& apiKey, const std::string& trackingID) override;
    void EnableLog(const Name& instanceName, bool isDebug) override;
    void SetTrackingOptions(const Name& instanceName, const std::string& trackingOptionsJson) override;
    void LogEvent(const Name& instanceName, const std::string& evt) override;
    void LogEvent(const Name& instanceName, const std::string& evt,
                  const std::string& propertiesJson) override;
    void LogEvent(const Name& instanceName, const std::string& evt, const std::string& propertiesJson,
                  bool outOfSession) override;
    void SetAbProperties(const Name& instanceName, const std::string& evt,
                         const std::string& propertiesJson) override;
    void ClearAbProperties(const Name& instanceName) override;
    void SetServer(const Name& instanceName, const std::string& value) override;
    void SetMinTimeBetweenSessionsMillis(const Name& instanceName, std::int64_t milliseconds) override;
    void SetLibraryName(const Name& instanceName, const std::string& libraryName) override;
    std::string GetLibraryVersion(const Name& instanceName) override;
    void SetCoppaEnabled(const Name& instanceName, bool isEnabled) override;

private:
    // Being a reference, it cannot be pointed at another client later; OstrelAnalytics::Reset has
    // to drop the instances before the plug-in client is destroyed.
    pr::clients::OstrelAnalyticsPluginClient& _plugin;
};

} // namespace quendel
