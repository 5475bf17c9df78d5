/*
 * Runs the AppsFlyer client in two stages and sends events to it. PreInitialize creates the
 * listener object, connects the client's callbacks to it and initialises the client; Initialize
 * later starts the SDK and ad-revenue reporting. ResolveDependencies must come before both,
 * because they work with the locator and settings it stores. The listener is shared through the
 * locator, so other code can reach its attribution data.
 */
#include "sdk/analytics/providers/appsflyer/AppsFlyerAnalyticsService.h"

#include "foundation/utilities/json/JsonUtility.h"
#include "platform/clients/appsflyer/AppsFlyerClient.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "sdk/analytics/common/LoggedProperties.h"
#include "sdk/analytics/common/PropertyText.h"
#include "sdk/analytics/manager/IAnalyticsManager.h"
#include "sdk/analytics/providers/appsflyer/AppsFlyerListener.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

namespace {

pr::clients::AppsFlyerClient* Client() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return clients ? &clients->AppsFlyer() : nullptr;
}

} // namespace

void AppsFlyerAnalyticsService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    // Kept because PreInitialize binds the listener in it and Initialize resolves the manager
    // settings from it.
    _locator = &locator;
    _settings = locator.Resolve<AppsFlyerSettings>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
    _privacySettings = locator.Resolve<PrivacyPolicySettings>();
}

void AppsFlyerAnalyticsService::PreInitialize() {
    Quendel::Logger().LogInfo("PreInitialize AppsFlyer");
    pr::clients::AppsFlyerClient* client = Client();
    if (client) client->SetIsDebug(_loggingSettings && _loggingSettings->IsExternalSdkInfoLogEnabled());
    pr::GameObject& object = pr::GameObject::Create(ListenerObjectName);
    // In the persistent scene the listener outlasts scene changes, so late callbacks still find
    // it.
    if (pr::Engine* engine = pr::Engine::TryCurrent()) engine->Scenes().MoveToPersistentScene(object);
    AppsFlyerListener& listener = object.AddComponent<AppsFlyerListener>();
    _listener = &listener;
    // Bound before the client check, so the listener can be resolved even when there is no client
    // to feed it.
    _locator->Bind<AppsFlyerListener>().FromInstance(&listener);
    if (!client) return;
    // The callbacks hold a checked reference rather than a raw pointer: once the listener is
    // destroyed Get gives null and a late callback is dropped.
    pr::Ref<AppsFlyerListener> receiver = &listener;
    pr::clients::AppsFlyerCallbacks callbacks;
    callbacks.onConversionDataSuccess = [receiver](const std::string& text) {
        if (AppsFlyerListener* alive = receiver.Get()) alive->onConversionDataSuccess(text);
    };
    callbacks.onConversionDataFail = [receiver](const std::string& text) {
        if (AppsFlyerListener* alive = receiver.Get()) alive->onConversionDataFail(text);
    };
    callbacks.onAppOpenAttribution = [receiver](const std::string& text) {
        if (AppsFlyerListener* alive = receiver.Get()) alive->onAppOpenAttribution(text);
    };
    callbacks.onDeepLinking = [receiver](const std::string& link) {
        if (AppsFlyerListener* alive = receiver.Get()) alive->onDeepLinking(link);
    };
    // The listener and callbacks are complete by now, so an answer that arrives during InitSdk
    // already has a receiver.
    client->InitSdk(_settings ? _settings->_appsFlyerAndroidDevKey : std::string(),
                    _settings ? _settings->_iosAppId : std::string(), std::move(callbacks));
    client->SubscribeForDeepLink();
    if (_privacySettings && _privacySettings->_useAdMobConsentForn)
        client->EnableTcfDataCollection(true);
    else
        // Whether data-protection rules apply is not known without the consent form: the client
        // is not told the user is outside them.
        Quendel::Logger().LogWarning("AppsFlyer: the consent form is off; no consent data is set, the user's "
                                     "data-protection status is unknown");
}

void AppsFlyerAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Quendel::Logger().LogInfo("Initialize AppsFlyer (StartSdk)");
    // Resolved at start rather than with the other settings, so a binding made in between is still
    // found.
    const IAnalyticsManagerSettings* settings =
        _locator ? _locator->Resolve<IAnalyticsManagerSettings>() : nullptr;
    AppsFlyerListener* listener = _listener.Get();
    // Moves the listener under the manager's object; if PreInitialize has not run, the reference
    // is empty and this is skipped.
    if (listener && settings && settings->ParentObject())
        listener->GetGameObject().GetTransform().SetParent(&settings->ParentObject()->GetTransform());
    if (pr::clients::AppsFlyerClient* client = Client()) {
        client->StartSdk();
        client->StartAdRevenue();
    }
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppsFlyerAnalyticsService::SendEvent(const std::string& eventName, const JsonMap* properties) {
    if (IsNullOrWhiteSpace(eventName)) return;
    std::map<std::string, std::string> values;
    // Null properties give an empty map, so the event still goes out by name.
    if (properties)
        for (const auto& [key, value] : *properties)
            values.insert_or_assign(key, PropertyText(value));
    if (pr::clients::AppsFlyerClient* client = Client()) client->SendEvent(eventName, values);
    LogProviderEvent(Name, eventName, properties);
}

} // namespace quendel
