/*
 * Starts the GameAnalytics client and its host object. ResolveDependencies must run first, because
 * Initialize takes the keys, the log flag, the parent object and the enabled mediations from the
 * pointers it stores. Purchases reach the client through a separate adapter, so SendEvent here
 * only logs an error.
 */
#include "sdk/analytics/providers/game_analytics/GameAnalyticsService.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/game_analytics/GameAnalyticsClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "sdk/analytics/manager/IAnalyticsManager.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/EngineResourcesUtility.h"

#include <limits>

namespace quendel {

void GameAnalyticsService::RegisterTemplate(pr::TemplateRegistry& templates) {
    // Registered under the same name that Initialize instantiates; the empty callback adds nothing
    // to the object.
    templates.Register(TemplateName, [](pr::GameObject&) {});
}

void GameAnalyticsService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    // Initialize tests each of these pointers before use, so a null one only drops the part that
    // depends on it.
    _advertisingSettings = locator.Resolve<AdvertisingSettings>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
    _managerSettings = locator.Resolve<IAnalyticsManagerSettings>();
    _settings = locator.Resolve<GameAnalyticsSettings>();
}

// The largest int, so no other service can return a higher number, though one may equal it.
int GameAnalyticsService::Priority() const { return std::numeric_limits<int>::max(); }

void GameAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Quendel::Logger().LogInfo("Initialize GameAnalytics");
    // With no settings or no parent object, the prefab is instantiated with a null parent.
    pr::GameObject* host = _managerSettings ? _managerSettings->ParentObject() : nullptr;
    EngineResourcesUtility::LoadAndInstantiatePrefab(TemplateName, host ? &host->GetTransform() : nullptr);
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients()) {
        pr::clients::GameAnalyticsClient& client = clients->GameAnalytics();
        // The log switch is set before the client starts, so it already applies during Initialize.
        client.SetEnabledInfoLog(_loggingSettings && _loggingSettings->IsExternalSdkInfoLogEnabled());
        client.Initialize(_settings ? _settings->_androidGameAnalyticsGameKey : std::string(),
                          _settings ? _settings->_androidGameAnalyticsSecretKey : std::string());
        if (_advertisingSettings) {
            // The two flags are independent: both, one or neither mediation may be subscribed, and
            // only after the client has been initialized.
            if (_advertisingSettings->_isIronSourceEnabled) client.SubscribeImpressions("IronSource");
            if (_advertisingSettings->_isAppLovinEnabled) client.SubscribeImpressions("AppLovin");
        }
    }
    // Reached on every path that returns normally, even when there is no client hub and nothing
    // was started.
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void GameAnalyticsService::SendEvent(const std::string&, const JsonMap*) {
    Quendel::Logger().LogError("GameAnalytics event sending not supported");
}

} // namespace quendel
