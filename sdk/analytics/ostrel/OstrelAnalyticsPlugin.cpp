/*
 * Forwards each platform call to the plug-in client under the same instance name, with no stored
 * state or conversion in between. Most calls go across one to one; Init and SetCoppaEnabled are
 * the ones that differ, the first making two plug-in calls and the second choosing between two.
 */
#include "sdk/analytics/ostrel/OstrelAnalyticsPlugin.h"

#include "platform/clients/ostrel_plugin/OstrelAnalyticsPluginClient.h"

namespace quendel {

void OstrelAnalyticsPlugin::Init(const Name& name, const std::string& apiKey, const std::string& trackingID) {
    _plugin.Init(name, apiKey, trackingID);
    // Follows Init on the same name, so each client that is initialised also has foreground
    // tracking requested; the platform interface has no separate call for it.
    _plugin.EnableForegroundTracking(name);
}
void OstrelAnalyticsPlugin::EnableLog(const Name& name, bool isDebug) { _plugin.SetDebug(name, isDebug); }
void OstrelAnalyticsPlugin::SetTrackingOptions(const Name& name, const std::string& json) {
    _plugin.SetTrackingOptions(name, json);
}
void OstrelAnalyticsPlugin::LogEvent(const Name& name, const std::string& evt) {
    _plugin.LogEvent(name, evt);
}
void OstrelAnalyticsPlugin::LogEvent(const Name& name, const std::string& evt, const std::string& json) {
    _plugin.LogEvent(name, evt, json);
}
void OstrelAnalyticsPlugin::LogEvent(const Name& name, const std::string& evt, const std::string& json,
                                     bool outOfSession) {
    _plugin.LogEvent(name, evt, json, outOfSession);
}
void OstrelAnalyticsPlugin::SetAbProperties(const Name& name, const std::string& evt,
                                            const std::string& json) {
    _plugin.SetAbProperties(name, evt, json);
}
void OstrelAnalyticsPlugin::ClearAbProperties(const Name& name) { _plugin.ClearAbProperties(name); }
void OstrelAnalyticsPlugin::SetServer(const Name& name, const std::string& value) {
    _plugin.SetServer(name, value);
}
void OstrelAnalyticsPlugin::SetMinTimeBetweenSessionsMillis(const Name& name, std::int64_t milliseconds) {
    _plugin.SetMinTimeBetweenSessionsMillis(name, milliseconds);
}
void OstrelAnalyticsPlugin::SetLibraryName(const Name& name, const std::string& libraryName) {
    _plugin.SetLibraryName(name, libraryName);
}
std::string OstrelAnalyticsPlugin::GetLibraryVersion(const Name& name) {
    return _plugin.GetLibraryVersion(name);
}
void OstrelAnalyticsPlugin::SetCoppaEnabled(const Name& name, bool isEnabled) {
    // The flag becomes one of two calls, so false is an explicit disable and not a no-op:
    // SetPrivacyRestrictionCoppa(false) ends in DisableCoppaControl.
    if (isEnabled)
        _plugin.EnableCoppaControl(name);
    else
        _plugin.DisableCoppaControl(name);
}

} // namespace quendel
