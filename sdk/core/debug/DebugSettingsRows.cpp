/*
 * Flattens the SDK settings into a list of panel, label and value rows. DebugSettingsRows adds the
 * privacy rows itself, then passes the same list to Analytics, Advertising and Providers, so the
 * rows come out in the order of these calls and of the push_back lines inside them. Nothing is
 * kept between calls, and the settings are only read. Switches become text through OnOff and keys
 * and tokens through Masked, while identifiers, links and server names are copied as they are.
 */
#include "sdk/core/debug/DebugSettingsRows.h"

#include "sdk/core/settings/Settings.h"

namespace quendel {

namespace {
std::string OnOff(bool value) { return value ? "on" : "off"; }
// Reports only whether a value is present, so the key itself does not get into a row. A row for a
// new key or token must go through here, because DebugRow holds plain strings and has nothing to
// mark a value as secret.
std::string Masked(const std::string& secret) { return secret.empty() ? "not set" : "set"; }

void Analytics(const Settings& settings, std::vector<DebugRow>& rows) {
    const AnalyticsSettings& analytics = settings._analyticsSettings;
    const char* panel = "Analytics";
    rows.push_back({panel, "Legacy event system", OnOff(analytics._useLegacyEventSystem)});
    rows.push_back({panel, "Facebook", OnOff(analytics._isFacebookEnabled)});
    rows.push_back({panel, "GameAnalytics", OnOff(analytics._isGameAnalyticsEnabled)});
    rows.push_back({panel, "AppMetrica", OnOff(analytics._isAppMetricaEnabled)});
    rows.push_back({panel, "AppsFlyer", OnOff(analytics._isAppsFlyerEnabled)});
    rows.push_back({panel, "Firebase", OnOff(analytics._isFirebaseEnabled)});
    rows.push_back({panel, "OstrelAnalytics", OnOff(analytics._isOstrelAnalyticsEnabled)});
}

void Advertising(const Settings& settings, std::vector<DebugRow>& rows) {
    const AdvertisingSettings& ads = settings._advertisingSettings;
    rows.push_back({"Advertising", "Editor ads", OnOff(ads._isEditorAdsEnabled)});
    rows.push_back({"Advertising", "IronSource", OnOff(ads._isIronSourceEnabled)});
    rows.push_back({"Advertising", "AppLovin", OnOff(ads._isAppLovinEnabled)});
    // When IsAnyAdsEnabled is false the three ad type rows are left out; the provider switches
    // above are listed in either case.
    if (!ads.IsAnyAdsEnabled()) return;
    rows.push_back({"Advertising", "Banner", OnOff(ads.IsAdTypeEnabled(AdTypeBanner))});
    rows.push_back({"Advertising", "Interstitial", OnOff(ads.IsAdTypeEnabled(AdTypeInterstitial))});
    rows.push_back({"Advertising", "Rewarded video", OnOff(ads.IsAdTypeEnabled(AdTypeRewardedVideo))});
}

void Providers(const Settings& settings, std::vector<DebugRow>& rows) {
    const AppLovinSdkSettings& appLovin = settings.appLovinSdkSettings;
    rows.push_back({"AppLovin", "SDK key", Masked(appLovin._sdkKey)});
    // _adType is used directly as the index, so 1, 2 and 4 give names, for example 4 gives
    // "Banner", and the empty entries hold places 0 and 3. A number outside 0 to 4 would read past
    // the array and gets "Ad unit" instead, so the bound in the loop must change with the array's
    // length.
    const char* names[] = {"", "Rewarded video", "Interstitial", "", "Banner"};
    for (const AdModuleSettings& module : appLovin._adModulesSettings)
        rows.push_back({"AppLovin",
                        module._adType >= 0 && module._adType <= 4 ? names[module._adType] : "Ad unit",
                        module._androidModuleId});
    rows.push_back({"AppLovin", "AdMob app id", settings._adMobSettings._aDMobAndroidAppId});
    const AmazonSettings& amazon = settings._amazonSettings;
    // This value is a literal and does not come from the settings.
    rows.push_back({"Amazon", "Plugin version", "1.9.0"});
    rows.push_back({"Amazon", "App id", amazon._appId.CurrentPlatformValue()});
    rows.push_back({"Amazon", "Banner slot", amazon._bannerSlotId.CurrentPlatformValue()});
    rows.push_back({"Amazon", "Static interstitial slot", amazon._interStaticSlotId.CurrentPlatformValue()});
    rows.push_back({"Amazon", "Video interstitial slot", amazon._interVideoSlotId.CurrentPlatformValue()});
    rows.push_back({"Amazon", "Rewarded slot", amazon._rewardSlotId.CurrentPlatformValue()});
    // The key rows from here on that name an _android field read it directly, whereas the Amazon
    // values above go through CurrentPlatformValue.
    rows.push_back({"AppMetrica", "API key", Masked(settings._appMetricaSettings._appMetricaApiKey)});
    rows.push_back({"AppsFlyer", "Dev key", Masked(settings._appsFlyerSettings._appsFlyerAndroidDevKey)});
    rows.push_back({"Facebook", "App id", settings._facebookSDKSettings._appId});
    rows.push_back({"Facebook", "Client token", Masked(settings._facebookSDKSettings._clientToken)});
    if (settings._firebaseSettings.IsFirebaseEnabled()) {
        rows.push_back({"Firebase", "Crashlytics",
                        OnOff(settings._firebaseSettings.IsModuleActive(FirebaseCrashlytics))});
        rows.push_back({"Firebase", "Remote Config",
                        OnOff(settings._firebaseSettings.IsModuleActive(FirebaseRemoteConfig))});
    }
    rows.push_back(
        {"GameAnalytics", "Game key", Masked(settings._gameAnalyticsSettings._androidGameAnalyticsGameKey)});
    rows.push_back({"GameAnalytics", "Secret key",
                    Masked(settings._gameAnalyticsSettings._androidGameAnalyticsSecretKey)});
    if (settings._analyticsSettings._isOstrelAnalyticsEnabled) {
        rows.push_back(
            {"OstrelAnalytics", "API key", Masked(settings._ostrelAnalyticsSettings.PlatformApiKey())});
        rows.push_back({"OstrelAnalytics", "Server", settings._ostrelAnalyticsSettings.PlatformServerName()});
    }
}
} // namespace

std::vector<DebugRow> DebugSettingsRows(const Settings& settings) {
    std::vector<DebugRow> rows;
    const PrivacyPolicySettings& privacy = settings._privacyPolicySettings;
    rows.push_back({"Privacy", "Privacy module", OnOff(settings._coreSettings._isPrivacyPolicyEnabled)});
    rows.push_back({"Privacy", "Privacy policy link", privacy._androidPrivacyPolicyLink});
    rows.push_back({"Privacy", "Consent form", OnOff(privacy._useAdMobConsentForn)});
    Analytics(settings, rows);
    Advertising(settings, rows);
    Providers(settings, rows);
    return rows;
}

} // namespace quendel
