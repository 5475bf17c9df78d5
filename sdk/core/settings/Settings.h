#pragma once

#include "platform/math/Color.h"
#include "sdk/core/logging/LoggingSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quendel {

class PrivacyPolicyTexts;

/// Which SDK modules run, and how the web pages open.
struct CoreSettings {
    bool _isPrivacyPolicyEnabled = true;
    bool _isAttEnabled = true;
    bool _isAnalyticsEnabled = true;
    bool _isAdvertisingEnabled = true;
    bool _useInAppWebPresenter = true;
    /// Purchase analytics events.
    bool _isInAppPurchaseEnabled = false;
};

/// The privacy window and the policy pages.
struct PrivacyPolicySettings {
    /// The registered template of the privacy window; empty uses the built-in window.
    std::string _privacyPolicyPrefab;
    std::string _iosPrivacyPolicyLink;
    std::string _iosTermsLink;
    std::string _androidPrivacyPolicyLink;
    std::string _androidTermsLink;
    /// Registers the consent manager (the stored name keeps its spelling).
    bool _useAdMobConsentForn = false;
    std::shared_ptr<quendel::PrivacyPolicyTexts> PrivacyPolicyTexts;
    /// A null argument is an error and keeps the old texts.
    void SetPrivacyPolicyTexts(std::shared_ptr<quendel::PrivacyPolicyTexts> texts);
};

/// Which analytics providers run.
struct AnalyticsSettings {
    bool _useLegacyEventSystem = false;
    bool _isFacebookEnabled = false;
    bool _isGameAnalyticsEnabled = false;
    bool _isAppMetricaEnabled = false;
    bool _isAppsFlyerEnabled = false;
    bool _isFirebaseEnabled = false;
    bool _isOstrelAnalyticsEnabled = false;
    double _heartbeatsInterval = 30.0;
    bool IsAnyAnalyticsEnabled() const {
        return _isFacebookEnabled || _isGameAnalyticsEnabled || _isAppMetricaEnabled || _isAppsFlyerEnabled ||
               _isFirebaseEnabled || _isOstrelAnalyticsEnabled;
    }
};

struct FacebookSDKSettings {
    std::string _appName, _appId, _clientToken;
};
struct GameAnalyticsSettings {
    std::string _iosGameAnalyticsGameKey, _iosGameAnalyticsSecretKey, _androidGameAnalyticsGameKey,
        _androidGameAnalyticsSecretKey;
};
struct AppMetricaSettings {
    std::string _appMetricaApiKey;
};

/// Flags of the Firebase modules in use.
enum FirebaseModule : int {
    FirebaseNone = 0,
    FirebaseAnalytics = 1,
    FirebaseCrashlytics = 2,
    FirebaseRemoteConfig = 4
};
struct FirebaseSettings {
    int _activeModules = FirebaseNone;
    bool IsModuleActive(FirebaseModule module) const { return (_activeModules & module) != 0; }
    bool IsFirebaseEnabled() const { return _activeModules != FirebaseNone; }
};
struct AppsFlyerSettings {
    std::string _appsFlyerDevKey, _appsFlyerAndroidDevKey, _iosAppId;
};
struct OstrelAnalyticsSettings {
    static constexpr const char* DefaultServerName = "EU1";
    std::string _iosApiKey, _androidApiKey;
    std::string _iosServerName = DefaultServerName;
    std::string _adnroidServerName = DefaultServerName;
    const std::string& PlatformApiKey() const { return _androidApiKey; }
    const std::string& PlatformServerName() const { return _adnroidServerName; }
};

/// Ad types as flags: rewarded, interstitial and banner.
enum AdTypeFlags : int { AdTypeRewardedVideo = 1, AdTypeInterstitial = 2, AdTypeBanner = 4 };
struct AdvertisingSettings {
    bool _isEditorAdsEnabled = false;
    bool _isIronSourceEnabled = false;
    bool _isAppLovinEnabled = false;
    int _supportedAdModules = 7;
    bool IsAnyAdsEnabled() const { return _isAppLovinEnabled || _isIronSourceEnabled || _isEditorAdsEnabled; }
    /// Every bit of `adType` is supported.
    bool IsAdTypeEnabled(int adType) const { return (_supportedAdModules & adType) == adType; }
};
struct IronSourceSettings {
    std::string _ironSourceIosAppKey, _ironSourceAndroidAppKey;
    int _bannerPosition = 2;
    int _bannerSize = 3;
};
struct AdModuleSettings {
    int _adType = 0;
    std::string _iosModuleID, _androidModuleId;
};
struct AppLovinSdkSettings {
    std::string _sdkKey;
    std::vector<AdModuleSettings> _adModulesSettings{
        {AdTypeBanner, "", ""}, {AdTypeInterstitial, "", ""}, {AdTypeRewardedVideo, "", ""}};
    int _appLovinBannerPosition = 7;
    pr::Color _bannerBackgroundColor{0, 0, 0, 0};
    /// The first entry of that type, else none.
    const AdModuleSettings* GetAdModuleSettingsForAdType(int adType) const;
};
struct AdMobSettings {
    std::string _adMobIosAppID, _aDMobAndroidAppId;
};
struct PlatformSpecificStringSetting {
    std::string _ios, _android;
    const std::string& CurrentPlatformValue() const { return _android; }
};
struct AmazonSettings {
    PlatformSpecificStringSetting _appId, _bannerSlotId, _rewardSlotId, _interVideoSlotId, _interStaticSlotId;
};

/// The SDK settings asset: one section per module.
class Settings {
public:
    static constexpr const char* SettingsAssetName = "QuendelSDKSettings";
    /// Where the asset is kept in the resources folder.
    static constexpr const char* AssetFile = "sdk_settings.json";

    /// The asset, loaded once from the resources folder; none (with one error line) when it is
    /// missing or unreadable.
    static Settings* Instance();
    /// Forgets the loaded asset, so the next `Instance` loads it again (between tests).
    static void Reset();
    /// Replaces the loaded asset (tests).
    static void SetInstance(std::unique_ptr<Settings> settings);

    std::string AppIconTexture;
    CoreSettings _coreSettings;
    PrivacyPolicySettings _privacyPolicySettings;
    LoggingSettings _loggingSettings;
    AnalyticsSettings _analyticsSettings;
    FacebookSDKSettings _facebookSDKSettings;
    GameAnalyticsSettings _gameAnalyticsSettings;
    AppMetricaSettings _appMetricaSettings;
    FirebaseSettings _firebaseSettings;
    AppsFlyerSettings _appsFlyerSettings;
    OstrelAnalyticsSettings _ostrelAnalyticsSettings;
    AdvertisingSettings _advertisingSettings;
    IronSourceSettings _ironSourceSettings;
    AppLovinSdkSettings appLovinSdkSettings;
    AdMobSettings _adMobSettings;
    AmazonSettings _amazonSettings;
};

} // namespace quendel
