/*
 * Sits between OstrelAnalytics and whatever receives its events, so the client makes the same
 * calls with or without a plug-in behind them. Properties and options arrive as JSON text already
 * built; nothing at this level serializes or checks them. The instance name travels with each call
 * because neither implementation stores one. MakePlatform picks the implementation when a client
 * instance is created.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quendel {

/// The event-analytics plug-in's calls; each takes the instance name first (absent for the
/// default instance).
class IOstrelAnalyticsPlatform {
public:
    using Name = std::optional<std::string>;
    // The client owns its platform through a unique_ptr to this interface, so deletion goes
    // through this destructor and it has to be virtual.
    virtual ~IOstrelAnalyticsPlatform() = default;
    virtual void Init(const Name& instanceName, const std::string& apiKey, const std::string& trackingID) = 0;
    virtual void EnableLog(const Name& instanceName, bool isDebug) = 0;
    virtual void SetTrackingOptions(const Name& instanceName, const std::string& trackingOptionsJson) = 0;
    virtual void LogEvent(const Name& instanceName, const std::string& evt) = 0;
    virtual void LogEvent(const Name& instanceName, const std::string& evt,
                          const std::string& propertiesJson) = 0;
    // A separate call rather than a default argument: the overload without the flag reaches the
    // plug-in as its own call, with no false filled in for it.
    virtual void LogEvent(const Name& instanceName, const std::string& evt, const std::string& propertiesJson,
                          bool outOfSession) = 0;
    virtual void SetAbProperties(const Name& instanceName, const std::string& evt,
                                 const std::string& propertiesJson) = 0;
    virtual void ClearAbProperties(const Name& instanceName) = 0;
    virtual void SetServer(const Name& instanceName, const std::string& value) = 0;
    virtual void SetMinTimeBetweenSessionsMillis(const Name& instanceName, std::int64_t milliseconds) = 0;
    virtual void SetLibraryName(const Name& instanceName, const std::string& libraryName) = 0;
    virtual std::string GetLibraryVersion(const Name& instanceName) = 0;
    virtual void SetCoppaEnabled(const Name& instanceName, bool isEnabled) = 0;
};

/// Does nothing; answers the package version. Used where no plug-in stand-in exists.
class OstrelAnalyticsDummy final : public IOstrelAnalyticsPlatform {
public:
    void Init(const Name&, const std::string&, const std::string&) override {}
    void EnableLog(const Name&, bool) override {}
    void SetTrackingOptions(const Name&, const std::string&) override {}
    void LogEvent(const Name&, const std::string&) override {}
    void LogEvent(const Name&, const std::string&, const std::string&) override {}
    void LogEvent(const Name&, const std::string&, const std::string&, bool) override {}
    void SetAbProperties(const Name&, const std::string&, const std::string&) override {}
    void ClearAbProperties(const Name&) override {}
    void SetServer(const Name&, const std::string&) override {}
    void SetMinTimeBetweenSessionsMillis(const Name&, std::int64_t) override {}
    void SetLibraryName(const Name&, const std::string&) override {}
    // Repeats the literal in OstrelAnalytics::PackageVersion; change both together, or the two
    // versions logged by Init will differ where this class is used.
    std::string GetLibraryVersion(const Name&) override { return "1.8.3"; }
    void SetCoppaEnabled(const Name&, bool) override {}
};

} // namespace quendel
