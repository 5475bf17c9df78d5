#pragma once

#include "foundation/utilities/json/JsonValue.h"
#include "sdk/analytics/ostrel/IOstrelAnalyticsPlatform.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quendel {

/// The event-analytics client: one object per instance name, each passing its name to every
/// plug-in call; properties go out as the SDK's compact JSON ("{}" at least).
class OstrelAnalytics {
public:
    static constexpr const char* PackageVersion = "1.8.3";
    static constexpr const char* SdkName = "OSTRELANALYTICS";
    static constexpr const char* LibraryName = "ostrelanalytics-engine";
    static constexpr const char* DefaultInstanceKey = "$default_instance";

    /// The default instance.
    static OstrelAnalytics& Instance() { return GetInstance(std::nullopt); }
    /// An absent or empty name is the default instance (which passes no name to the plug-in).
    static OstrelAnalytics& GetInstance(const std::optional<std::string>& instanceName);
    /// Forgets every instance (the SDK's end of run).
    static void Reset();

    bool IsLogEnabled() const { return _isLogEnabled; }
    void EnableLog(bool value);
    void Init(const std::string& apiKey, const std::string& trackingID);
    /// Nothing at all for an absent map.
    void SetTrackingOptions(const std::map<std::string, bool>* trackingOptions);
    void SendEvent(const std::string& evt);
    /// Answers the JSON text it sent.
    std::string SendEvent(const std::string& evt, const JsonMap* properties);
    void SendEvent(const std::string& evt, const JsonMap* properties, bool outOfSession);
    void SetAbProperties(const std::string& evt, const JsonMap* properties);
    void RemoveAbProperties();
    void SetServer(const std::string& value);
    void SetMinTimeBetweenSessionsMillis(std::int64_t milliseconds);
    void SetLibraryName(const std::string& libraryName);
    void SetPrivacyRestrictionCoppa(bool value);

    OstrelAnalytics(std::optional<std::string> instanceName,
                    std::unique_ptr<IOstrelAnalyticsPlatform> platform);

private:
    void Log(const std::string& text) const;

    std::unique_ptr<IOstrelAnalyticsPlatform> _ostrelAnalytics;
    std::optional<std::string> _instanceName;
    bool _isLogEnabled;
    bool _enableCoppa = false;
};

} // namespace quendel
