/*
 * Registers pointers to the settings object and its sections in the service locator, choosing
 * sections by the module and provider switches. Install binds the parts that need no provider and
 * then hands over to the analytics and advertising halves. The bound pointers refer to members of
 * one Settings object, so they share its lifetime and see later changes to it.
 */
#include "sdk/core/settings/SettingsInstaller.h"

#include "sdk/core/settings/Settings.h"

namespace quendel {

// Needs a settings pointer that is not null, since the sections are reached through it at once.
void SettingsInstaller::Install() {
    ServiceLocator().Bind<Settings>().FromInstance(_settings);
    ServiceLocator().Bind<CoreSettings>().FromInstance(&_settings->_coreSettings);
    const CoreSettings& core = _settings->_coreSettings;
    if (core._isPrivacyPolicyEnabled)
        ServiceLocator().Bind<PrivacyPolicySettings>().FromInstance(&_settings->_privacyPolicySettings);
    // With the module on but all providers off, AnalyticsSettings itself stays unbound too;
    // advertising follows the same rule.
    if (core._isAnalyticsEnabled && _settings->_analyticsSettings.IsAnyAnalyticsEnabled()) BindAnalytics();
    if (core._isAdvertisingEnabled && _settings->_advertisingSettings.IsAnyAdsEnabled()) BindAdvertising();
}

void SettingsInstaller::BindAnalytics() {
    const AnalyticsSettings& analytics = _settings->_analyticsSettings;
    ServiceLocator().Bind<AnalyticsSettings>().FromInstance(&_settings->_analyticsSettings);
    if (analytics._isOstrelAnalyticsEnabled)
        ServiceLocator().Bind<OstrelAnalyticsSettings>().FromInstance(&_settings->_ostrelAnalyticsSettings);
    if (analytics._isFacebookEnabled)
        ServiceLocator().Bind<FacebookSDKSettings>().FromInstance(&_settings->_facebookSDKSettings);
    if (analytics._isGameAnalyticsEnabled)
        ServiceLocator().Bind<GameAnalyticsSettings>().FromInstance(&_settings->_gameAnalyticsSettings);
    // The provider switch decides, not the module flags: with _activeModules at 0 the section is
    // still bound.
    if (analytics._isFirebaseEnabled)
        ServiceLocator().Bind<FirebaseSettings>().FromInstance(&_settings->_firebaseSettings);
    if (analytics._isAppsFlyerEnabled)
        ServiceLocator().Bind<AppsFlyerSettings>().FromInstance(&_settings->_appsFlyerSettings);
    if (analytics._isAppMetricaEnabled)
        ServiceLocator().Bind<AppMetricaSettings>().FromInstance(&_settings->_appMetricaSettings);
}

void SettingsInstaller::BindAdvertising() {
    const AdvertisingSettings& advertising = _settings->_advertisingSettings;
    // With only editor ads on, this is the one advertising section bound.
    ServiceLocator().Bind<AdvertisingSettings>().FromInstance(&_settings->_advertisingSettings);
    if (advertising._isAppLovinEnabled) {
        ServiceLocator().Bind<AppLovinSdkSettings>().FromInstance(&_settings->appLovinSdkSettings);
        // Has no switch of its own and follows AppLovin's.
        ServiceLocator().Bind<AmazonSettings>().FromInstance(&_settings->_amazonSettings);
    }
    if (advertising._isIronSourceEnabled)
        ServiceLocator().Bind<IronSourceSettings>().FromInstance(&_settings->_ironSourceSettings);
}

} // namespace quendel
