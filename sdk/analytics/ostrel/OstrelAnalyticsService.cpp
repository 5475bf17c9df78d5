/*
 * Runs the Ostrel event client as one of the SDK's analytics providers. Dependencies are resolved
 * first, then Initialize configures and starts the shared client instance, and event and property
 * calls are passed on to that same instance. The state lives in the instance and not in the
 * service, so A/B properties or a session gap set here also apply to other users of the instance.
 */
#include "sdk/analytics/ostrel/OstrelAnalyticsService.h"

#include "platform/clients/appsflyer/AppsFlyerClient.h"
#include "platform/clients/common/ClientHub.h"
#include "sdk/analytics/common/LoggedProperties.h"
#include "sdk/analytics/ostrel/OstrelAnalytics.h"
#include "sdk/analytics/ostrel/OstrelAnalyticsConstants.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

void OstrelAnalyticsService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    _settings = locator.Resolve<OstrelAnalyticsSettings>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    // The id is read only when Initialize calls the source, not here, so the hub has to stay alive
    // until then. Without AppsFlyer settings no source is set and the client starts with an empty
    // user id.
    if (clients && locator.Resolve<AppsFlyerSettings>())
        _userIdSource = [clients] { return clients->AppsFlyer().GetAppsFlyerId(); };
}

std::string OstrelAnalyticsService::ServiceName() const { return OstrelAnalyticsConstants::ServiceName; }

void OstrelAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Quendel::Logger().LogInfo("Initialize OstrelAnalytics");
    OstrelAnalytics& client = OstrelAnalytics::Instance();
    // Server, logging and privacy flag are set before Init, so the client starts with them in
    // place. Missing settings fall back to the default server and an empty key.
    client.SetServer(_settings ? _settings->PlatformServerName()
                               : OstrelAnalyticsSettings::DefaultServerName);
    client.EnableLog(_loggingSettings && _loggingSettings->IsExternalSdkInfoLogEnabled());
    client.SetPrivacyRestrictionCoppa(false);
    client.Init(_settings ? _settings->PlatformApiKey() : std::string(),
                _userIdSource ? _userIdSource() : std::string());
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void OstrelAnalyticsService::SendEvent(const std::string& eventName, const JsonMap* properties) {
    // The client returns the event's JSON text, which is handed to the log entry along with the
    // properties.
    const std::string json = OstrelAnalytics::Instance().SendEvent(eventName, properties);
    LogProviderEvent(OstrelAnalyticsConstants::ServiceName, eventName, properties, &json);
}

void OstrelAnalyticsService::SetAbProperties(const std::string& evt, const JsonMap* properties) {
    OstrelAnalytics::Instance().SetAbProperties(evt, properties);
}

void OstrelAnalyticsService::RemoveAbProperties() { OstrelAnalytics::Instance().RemoveAbProperties(); }

void OstrelAnalyticsService::SetMinTimeBetweenSessionsMillis(std::int64_t milliseconds) {
    OstrelAnalytics::Instance().SetMinTimeBetweenSessionsMillis(milliseconds);
}

} // namespace quendel
