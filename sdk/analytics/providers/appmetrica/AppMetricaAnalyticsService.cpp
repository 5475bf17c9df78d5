/*
 * Passes analytics events to the AppMetrica client and mirrors them in the SDK log. Initialize
 * activates the client with the key from the resolved settings, so ResolveDependencies has to come
 * first; SendEvent then reports, logs and flushes in that order. Without a client hub nothing is
 * sent, but start-up still reports success and events are still logged.
 */
#include "sdk/analytics/providers/appmetrica/AppMetricaAnalyticsService.h"

#include "foundation/utilities/json/JsonUtility.h"
#include "platform/clients/appmetrica/AppMetricaClient.h"
#include "platform/clients/common/ClientHub.h"
#include "sdk/analytics/common/LoggedProperties.h"
#include "sdk/analytics/common/PropertyText.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/settings/Settings.h"

#include <limits>

namespace quendel {

namespace {
// Looks the client up at every use instead of caching it; null means there is no hub.
pr::clients::AppMetricaClient* Client() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return clients ? &clients->AppMetrica() : nullptr;
}
} // namespace

void AppMetricaAnalyticsService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    _settings = locator.Resolve<AppMetricaSettings>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
}

// The smallest int, so no other priority can come before it.
int AppMetricaAnalyticsService::Priority() const { return std::numeric_limits<int>::min(); }

void AppMetricaAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Quendel::Logger().LogInfo("Initialize AppMetrica");
    if (auto* client = Client())
        client->Activate(_settings ? _settings->_appMetricaApiKey : std::string(),
                         _loggingSettings && _loggingSettings->CurrentLogLevel() == LogLevel::Info);
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppMetricaAnalyticsService::SendEvent(const std::string& eventName, const JsonMap* properties) {
    if (IsNullOrWhiteSpace(eventName)) return;
    auto* client = Client();
    // Null and empty properties are treated alike: the event goes out by name alone and the log
    // gets null.
    const bool withProperties = properties && !properties->empty();
    const std::string json = withProperties ? JsonUtility::Serialize(JsonValue(*properties)) : std::string();
    if (client) {
        if (withProperties)
            client->ReportEvent(eventName, json);
        else
            client->ReportEvent(eventName);
    }
    LogProviderEvent(Name, eventName, withProperties ? properties : nullptr, &json);
    if (client) client->SendEventsBuffer();
}

} // namespace quendel
