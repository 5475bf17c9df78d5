/*
 * Brings up the ad mediation client and, once it reports success, the ad modules that hang on it.
 * Initialize runs the custom adapters, resolves the settings, passes consent, key and logging to
 * the client, and then starts it with the ad unit ids. The client answers through
 * OnSdkInitialized, which reports the status and initializes the modules. Adapters and modules are
 * held as plain pointers, so they must outlive their use here.
 */
#include "sdk/ads/mediation/AppLovinAdvertisingServiceImplementor.h"

#include "platform/clients/ad_mediation/AdMediationClient.h"
#include "platform/clients/common/ClientHub.h"
#include "sdk/ads/IEventAds.h"
#include "sdk/ads/InternetReachability.h"
#include "sdk/ads/mediation/AppLovinConstants.h"
#include "sdk/ads/mediation/FacebookAdsAdapter.h"
#include "sdk/ads/mediation/IAppLovinCustomAdapter.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/privacy/IConsentManager.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

pr::clients::AdMediationClient* AppLovinAdvertisingServiceImplementor::Client() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return clients ? &clients->AdMediation() : nullptr;
}

std::string AppLovinAdvertisingServiceImplementor::ServiceName() const {
    return AppLovinConstants::ServiceName;
}

std::string AppLovinAdvertisingServiceImplementor::ServiceVersion() const {
    pr::clients::AdMediationClient* client = Client();
    return client ? client->Version() : std::string();
}

std::string AppLovinAdvertisingServiceImplementor::CountryCode() const {
    pr::clients::AdMediationClient* client = Client();
    return client ? client->CountryCode() : std::string();
}

void AppLovinAdvertisingServiceImplementor::Initialize(bool) {
    // The adapters come before the client check, so they are initialized even in a run that has no
    // mediation client.
    for (IAppLovinCustomAdapter* adapter : _customAdapters)
        adapter->Initialize();
    pr::clients::AdMediationClient* client = Client();
    if (!client) {
        Quendel::Logger().LogError("AppLovin: the ad mediation client is missing; no ads this run");
        InvokeOnServiceInitialized(InitializationStatus::Failed);
        return;
    }
    // Connected before the client starts, so an answer given during client->Initialize is not
    // lost.
    _sdkStarted = client->OnSdkInitialized().Connect(
        [this](const pr::clients::MediationSdkConfiguration& configuration) {
            OnSdkInitialized(configuration);
        });

    DependencyInjection::ServiceLocator& locator = Quendel::ServiceLocator();
    _advertisingSettings = locator.Resolve<AdvertisingSettings>();
    _appLovinSdkSettings = locator.Resolve<AppLovinSdkSettings>();
    const LoggingSettings* logging = locator.Resolve<LoggingSettings>();
    IFacebookAdsAdapter* facebook = locator.Resolve<IFacebookAdsAdapter>();
    _consentManager = locator.Resolve<IConsentManager>();

    ApplyConsent();
    if (_consentManager)
        // A consent changed in an update form reaches the client as well.
        _consentFormClosed = _consentManager->OnConsentFormClosed().Add([this] { ApplyConsent(); });
    client->SetIsAgeRestrictedUser(false);
    client->SetDoNotSell(false);
    client->SetSdkKey(_appLovinSdkSettings ? _appLovinSdkSettings->_sdkKey : std::string());
    client->SetVerboseLogging(logging && logging->CurrentLogLevel() == LogLevel::Info);
    client->SetCreativeDebuggerEnabled(false);
    // The settings must be resolved by this point, because AdUnitIds returns an empty list without
    // them.
    const std::vector<std::string> adUnitIds = AdUnitIds();
    if (facebook) {
        facebook->SetDataProcessingOptions();
        facebook->Initialize();
    } else {
        Quendel::Logger().LogWarning("Facebook Ads Adapter is missing");
    }
    client->Initialize(adUnitIds);
    // Offline, the service counts as initialized and reports a warning without waiting for the
    // client. The start connection stays in place, so a later answer still reaches
    // OnSdkInitialized and starts the modules.
    if (!IsInternetReachable()) {
        _isInitialized = true;
        InvokeOnServiceInitialized(InitializationStatus::Warning);
    }
}

// Runs at start and again after each closed consent form, so it reads the manager's present state
// each time and keeps no copy of the result.
void AppLovinAdvertisingServiceImplementor::ApplyConsent() {
    pr::clients::AdMediationClient* client = Client();
    if (!client) return;
    // An unknown status is no consent: the platform has not answered yet.
    const bool hasConsent = !_consentManager || (_consentManager->IsConsentStatusKnown() &&
                                                 !_consentManager->IsUserConsentMutable());
    client->SetHasUserConsent(hasConsent);
}

std::vector<std::string> AppLovinAdvertisingServiceImplementor::AdUnitIds() const {
    std::vector<std::string> ids;
    if (!_advertisingSettings || !_appLovinSdkSettings) return ids;
    for (int type : {AdTypeRewardedVideo, AdTypeInterstitial, AdTypeBanner}) {
        // The supported modules form a bit mask. With only the rewarded and banner bits set, the
        // list holds two ids, rewarded first; a supported type without module settings still adds
        // an entry, an empty one.
        if ((_advertisingSettings->_supportedAdModules & type) == 0) continue;
        const AdModuleSettings* module = _appLovinSdkSettings->GetAdModuleSettingsForAdType(type);
        ids.push_back(module ? module->_androidModuleId : std::string());
    }
    return ids;
}

void AppLovinAdvertisingServiceImplementor::OnSdkInitialized(
    const pr::clients::MediationSdkConfiguration& configuration) {
    _isInitialized = configuration.isSuccessfullyInitialized;
    InvokeOnServiceInitialized(_isInitialized ? InitializationStatus::Success : InitializationStatus::Failed);
    if (!_isInitialized) return;
    // Disconnected only after a success, so a repeated event cannot initialize the modules twice,
    // while after a failure a later success is still heard.
    _sdkStarted.Disconnect();
    for (IEventAds* module : _supportedAdsModules)
        if (auto* initializer = dynamic_cast<IAdsInitializer*>(module)) initializer->Initialize();
}

void AppLovinAdvertisingServiceImplementor::ValidateIntegration() {
    pr::clients::AdMediationClient* client = Client();
    if (_isInitialized && client)
        client->ShowMediationDebugger();
    else
        Quendel::Logger().LogWarning(std::string("AppLovin") + " is not initialized yet.");
}

} // namespace quendel
