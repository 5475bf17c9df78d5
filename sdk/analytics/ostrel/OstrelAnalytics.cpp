/*
 * Keeps one event client per name in a process-wide map and turns the client's calls into plug-in
 * calls carrying that name. GetInstance creates a client on first use and hands out the same
 * object until Reset empties the map. A typical call serializes its properties, writes a log line
 * when logging is on, and then goes to the platform chosen at creation. The mutex guards the map
 * alone, not the clients' own fields or calls.
 */
#include "sdk/analytics/ostrel/OstrelAnalytics.h"

#include "foundation/utilities/json/JsonUtility.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/clients/common/Journal.h"
#include "platform/log/Log.h"
#include "platform/loop/BuildFlags.h"
#include "sdk/analytics/ostrel/OstrelAnalyticsPlugin.h"
#include "sdk/core/SdkEnvironment.h"

#include <fmt/format.h>
#include <mutex>

namespace quendel {

namespace {
// Not recursive, and held while a new client is built, so the SetLibraryName call made by the
// constructor must not lead back into GetInstance or Reset on the same thread.
std::mutex InstanceLock;
std::map<std::string, std::unique_ptr<OstrelAnalytics>>& Instances() {
    static std::map<std::string, std::unique_ptr<OstrelAnalytics>> instances;
    return instances;
}

// The choice is made once per client: one created while there is no ClientHub keeps the dummy
// until Reset, even if a hub appears later.
std::unique_ptr<IOstrelAnalyticsPlatform> MakePlatform() {
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients())
        return std::make_unique<OstrelAnalyticsPlugin>(clients->OstrelAnalyticsPlugin());
    return std::make_unique<OstrelAnalyticsDummy>();
}

// A null map becomes "{}", so the plug-in gets a JSON object even when the caller has no
// properties.
std::string Json(const JsonMap* properties) {
    return properties ? JsonUtility::Serialize(JsonValue(*properties)) : std::string("{}");
}
} // namespace

OstrelAnalytics& OstrelAnalytics::GetInstance(const std::optional<std::string>& instanceName) {
    std::lock_guard lock(InstanceLock);
    const bool isDefault = !instanceName || instanceName->empty();
    // The default key is for the map alone: "" is stored under "$default_instance" while its
    // client is built with nullopt, whereas "shop" serves as both key and passed name.
    const std::string key = isDefault ? DefaultInstanceKey : *instanceName;
    auto& instances = Instances();
    auto found = instances.find(key);
    if (found == instances.end())
        found = instances
                    .emplace(key, std::make_unique<OstrelAnalytics>(isDefault ? std::nullopt : instanceName,
                                                                    MakePlatform()))
                    .first;
    return *found->second;
}

void OstrelAnalytics::Reset() {
    std::lock_guard lock(InstanceLock);
    // Destroys the clients, so references handed out earlier by GetInstance dangle afterwards; the
    // next GetInstance builds a new client on which Init has not been called.
    Instances().clear();
}

OstrelAnalytics::OstrelAnalytics(std::optional<std::string> instanceName,
                                 std::unique_ptr<IOstrelAnalyticsPlatform> platform)
    : _ostrelAnalytics(std::move(platform)), _instanceName(std::move(instanceName)),
      _isLogEnabled(pr::BuildFlags::IsDebugBuild()) {
    // Runs as soon as the client exists, hence before Init; it relies on the platform and name set
    // above.
    SetLibraryName(LibraryName);
}

void OstrelAnalytics::Log(const std::string& text) const {
    if (_isLogEnabled) pr::Log::Info(text);
}

void OstrelAnalytics::EnableLog(bool value) {
    // Logged under the old setting: switching off leaves a last line, switching on from off leaves
    // none.
    Log(fmt::format("{}: EnableLog {}", SdkName, value ? "True" : "False"));
    _isLogEnabled = value;
    _ostrelAnalytics->EnableLog(_instanceName, value);
}

void OstrelAnalytics::Init(const std::string& apiKey, const std::string& trackingID) {
    Log(fmt::format("{} package version: {}", SdkName, PackageVersion));
    // The text is built before Log tests its flag, so the plug-in is asked for its version even
    // with logging off, and before it is initialised.
    Log(fmt::format("{} Native library version: {}", SdkName,
                    _ostrelAnalytics->GetLibraryVersion(_instanceName)));
    // The tracking id identifies the install, and the key is a secret: neither is written out.
    Log(fmt::format("{} tracking id: {}", SdkName, pr::clients::Journal::Masked(trackingID)));
    _ostrelAnalytics->Init(_instanceName, apiKey, trackingID);
}

void OstrelAnalytics::SetTrackingOptions(const std::map<std::string, bool>* trackingOptions) {
    // An empty map passes this test and is still sent, unlike a null one.
    if (!trackingOptions) return;
    const std::string json = JsonUtility::Serialize(JsonValue(*trackingOptions));
    Log(fmt::format("{} setting tracking options {}", SdkName, json));
    _ostrelAnalytics->SetTrackingOptions(_instanceName, json);
}

void OstrelAnalytics::SendEvent(const std::string& evt) {
    Log(fmt::format("{} sendEvent {}", SdkName, evt));
    _ostrelAnalytics->LogEvent(_instanceName, evt);
}

std::string OstrelAnalytics::SendEvent(const std::string& evt, const JsonMap* properties) {
    std::string json = Json(properties);
    Log(fmt::format("{} sendEvent {} with properties {}", SdkName, evt, json));
    _ostrelAnalytics->LogEvent(_instanceName, evt, json);
    return json;
}

void OstrelAnalytics::SendEvent(const std::string& evt, const JsonMap* properties, bool outOfSession) {
    const std::string json = Json(properties);
    Log(fmt::format("{} sendEvent {} with properties {} and outOfSession {}", SdkName, evt, json,
                    outOfSession ? "True" : "False"));
    _ostrelAnalytics->LogEvent(_instanceName, evt, json, outOfSession);
}

void OstrelAnalytics::SetAbProperties(const std::string& evt, const JsonMap* properties) {
    _ostrelAnalytics->SetAbProperties(_instanceName, evt, Json(properties));
}

void OstrelAnalytics::RemoveAbProperties() {
    Log(fmt::format("{}: Remove Ab Properties", SdkName));
    _ostrelAnalytics->ClearAbProperties(_instanceName);
}

void OstrelAnalytics::SetServer(const std::string& value) {
    Log(fmt::format("{}:  SetServer {}", SdkName, value));
    _ostrelAnalytics->SetServer(_instanceName, value);
}

void OstrelAnalytics::SetMinTimeBetweenSessionsMillis(std::int64_t milliseconds) {
    Log(fmt::format("{}:  minTimeBetweenSessionsMillis {}", SdkName, milliseconds));
    _ostrelAnalytics->SetMinTimeBetweenSessionsMillis(_instanceName, milliseconds);
}

void OstrelAnalytics::SetLibraryName(const std::string& libraryName) {
    _ostrelAnalytics->SetLibraryName(_instanceName, libraryName);
}

void OstrelAnalytics::SetPrivacyRestrictionCoppa(bool value) {
    Log(value ? fmt::format("{}: COPPA enabled", SdkName) : fmt::format("{}: disableCoppaControl", SdkName));
    _enableCoppa = value;
    _ostrelAnalytics->SetCoppaEnabled(_instanceName, value);
}

} // namespace quendel
