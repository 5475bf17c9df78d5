/*
 * Turns the settings JSON into a Settings object that starts from the code defaults and is
 * overwritten field by field. Read parses the text, wraps the root in a Section and passes child
 * sections to one helper per area. A missing key is silent, while a present key with an unfit
 * value is logged with its full path and leaves the field alone, so one bad entry does not spoil
 * the rest. Only text that does not parse, or whose top level is not an object, fails the whole
 * read.
 */
#include "sdk/core/settings/SettingsReader.h"

#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"
#include "sdk/core/privacy/PrivacyPolicyTexts.h"
#include "sdk/core/settings/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quendel {

namespace {

using Json = nlohmann::json;

/// One section of the asset and where it is, for the messages.
class Section {
public:
    // Anything but an object becomes null, and lookups in such a section then find nothing. A
    // missing section therefore leaves its fields at their defaults without a log line.
    Section(const Json* object, std::string path, std::string_view file)
        : _object(object && object->is_object() ? object : nullptr), _path(std::move(path)), _file(file) {}

    // The path grows with each level: from the root, "_amazonSettings" and then "_appId" give
    // "_amazonSettings._appId". The root's empty path adds no leading dot.
    Section Child(const char* name) const {
        return Section(Find(name), _path.empty() ? name : _path + "." + name, _file);
    }
    void Read(const char* name, bool& field) const {
        ReadTyped(name, field, &Json::is_boolean, "true or false");
    }
    void Read(const char* name, std::string& field) const {
        ReadTyped(name, field, &Json::is_string, "a text");
    }
    // Whole numbers pass as well, so 30 is read as 30.0.
    void Read(const char* name, double& field) const { ReadTyped(name, field, &Json::is_number, "a number"); }
    /// A whole number from `low` to `high`.
    void Read(const char* name, int& field, int low, int high) const {
        const Json* value = Find(name);
        if (!value) return;
        // The range is tested on the JSON value before it is narrowed to int, so 4294967297 is
        // refused instead of wrapping to 1. A number written as 2.0 is not an integer to the
        // parser and is refused too.
        if (value->is_number_integer() && *value >= low && *value <= high) {
            field = value->get<int>();
            return;
        }
        Refuse(name, *value, fmt::format("a whole number from {} to {}", low, high));
    }
    void Read(const char* name, LogLevel& field) const {
        const Json* value = Find(name);
        if (!value) return;
        // Two ways to fail share the message below: a value that is no text, and a text
        // ParseLogLevel does not know.
        if (value->is_string())
            if (std::optional<LogLevel> level = ParseLogLevel(value->get<std::string>())) {
                field = *level;
                return;
            }
        Refuse(name, *value, "Info, Warning, Error or None");
    }
    // Returns null for an absent key only. A key whose value is JSON null is found, so the typed
    // reads refuse and log it.
    const Json* Find(const char* name) const {
        if (!_object) return nullptr;
        auto found = _object->find(name);
        return found == _object->end() ? nullptr : &*found;
    }

private:
    // The check is a member function of the JSON type and has to fit T, because get converts on
    // the strength of it and would throw on a mismatched type.
    template <class T>
    void ReadTyped(const char* name, T& field, bool (Json::*check)() const noexcept,
                   const char* expected) const {
        const Json* value = Find(name);
        if (!value) return;
        if ((value->*check)())
            field = value->get<T>();
        else
            Refuse(name, *value, expected);
    }
    // For example "sdk_settings.json: _firebaseSettings._activeModules should be a whole number
    // from 0 to 7, not 9; the default is kept".
    void Refuse(const char* name, const Json& value, std::string_view expected) const {
        pr::Log::Error(fmt::format("{}: {}{}{} should be {}, not {}; the default is kept", _file, _path,
                                   _path.empty() ? "" : ".", name, expected, value.dump()));
    }

    // Borrowed from the parsed document, which must outlive the section; _file likewise views the
    // caller's text.
    const Json* _object;
    std::string _path;
    std::string_view _file;
};

void ReadCore(const Section& section, CoreSettings& core) {
    section.Read("_isPrivacyPolicyEnabled", core._isPrivacyPolicyEnabled);
    section.Read("_isAttEnabled", core._isAttEnabled);
    section.Read("_isAnalyticsEnabled", core._isAnalyticsEnabled);
    section.Read("_isAdvertisingEnabled", core._isAdvertisingEnabled);
    section.Read("_useInAppWebPresenter", core._useInAppWebPresenter);
    section.Read("_isInAppPurchaseEnabled", core._isInAppPurchaseEnabled);
}

// Header decides whether there are texts at all. Without it the other six keys are ignored and
// PrivacyPolicyTexts stays null; with it, a missing or refused text is passed on as an empty
// string.
void ReadTexts(const Section& section, PrivacyPolicySettings& privacy) {
    if (!section.Find("Header")) return;
    std::string texts[7];
    // The order is that of the constructor arguments below, so a name moved here would put its
    // text in another argument.
    const char* names[7] = {"Header",
                            "DefaultDescription",
                            "TcfDescription",
                            "PrivacyPolicyLinkText",
                            "TermsOfUseLinkText",
                            "AcceptButton",
                            "DefaultToTcfDescription"};
    for (int index = 0; index < 7; ++index)
        section.Read(names[index], texts[index]);
    privacy.SetPrivacyPolicyTexts(std::make_shared<PrivacyPolicyTexts>(texts[0], texts[1], texts[2], texts[3],
                                                                       texts[4], texts[5], texts[6]));
}

void ReadPrivacy(const Section& section, PrivacyPolicySettings& privacy) {
    section.Read("_privacyPolicyPrefab", privacy._privacyPolicyPrefab);
    section.Read("_iosPrivacyPolicyLink", privacy._iosPrivacyPolicyLink);
    section.Read("_iosTermsLink", privacy._iosTermsLink);
    section.Read("_androidPrivacyPolicyLink", privacy._androidPrivacyPolicyLink);
    section.Read("_androidTermsLink", privacy._androidTermsLink);
    section.Read("_useAdMobConsentForn", privacy._useAdMobConsentForn);
    // Runs even when the child section is missing, in which case the Header lookup fails and
    // nothing is set.
    ReadTexts(section.Child("PrivacyPolicyTexts"), privacy);
}

void ReadLogging(const Section& section, LoggingSettings& logging) {
    section.Read("_editorLogLevel", logging._editorLogLevel);
    section.Read("_debugBuildLogLevel", logging._debugBuildLogLevel);
    section.Read("_releaseBuildLogLevel", logging._releaseBuildLogLevel);
    section.Read("_isIosDebugBuildLogsInConsoleEnabled", logging._isIosDebugBuildLogsInConsoleEnabled);
}

void ReadAnalytics(const Section& section, AnalyticsSettings& analytics) {
    section.Read("_useLegacyEventSystem", analytics._useLegacyEventSystem);
    section.Read("_isFacebookEnabled", analytics._isFacebookEnabled);
    section.Read("_isGameAnalyticsEnabled", analytics._isGameAnalyticsEnabled);
    section.Read("_isAppMetricaEnabled", analytics._isAppMetricaEnabled);
    section.Read("_isAppsFlyerEnabled", analytics._isAppsFlyerEnabled);
    section.Read("_isFirebaseEnabled", analytics._isFirebaseEnabled);
    section.Read("_isOstrelAnalyticsEnabled", analytics._isOstrelAnalyticsEnabled);
    section.Read("_heartbeatsInterval", analytics._heartbeatsInterval);
}

// Each side is read by itself, so a setting may carry a value for one platform only.
void ReadPlatformString(const Section& section, PlatformSpecificStringSetting& setting) {
    section.Read("_ios", setting._ios);
    section.Read("_android", setting._android);
}

// Takes the file name separately because the list entries build their own sections.
void ReadAppLovin(const Section& section, AppLovinSdkSettings& appLovin, std::string_view file) {
    section.Read("_sdkKey", appLovin._sdkKey);
    section.Read("_appLovinBannerPosition", appLovin._appLovinBannerPosition, 0, 8);
    if (const Json* modules = section.Find("_adModulesSettings"); modules && modules->is_array()) {
        // A list in the file replaces the three built-in entries as a whole instead of merging
        // with them. An empty list leaves no entries, and GetAdModuleSettingsForAdType then
        // returns null. A missing key or a value that is no list keeps the built-in three.
        appLovin._adModulesSettings.clear();
        for (size_t index = 0; index < modules->size(); ++index) {
            // Child looks up by name and cannot address a list element, so the path with its index
            // is written out here, as in "appLovinSdkSettings._adModulesSettings[1]".
            Section entry(&(*modules)[index],
                          fmt::format("appLovinSdkSettings._adModulesSettings[{}]", index), file);
            AdModuleSettings module;
            // A missing or refused type stays 0, and the entry is still added, so positions in the
            // list match those in the file.
            entry.Read("_adType", module._adType, 0, 7);
            entry.Read("_iosModuleID", module._iosModuleID);
            entry.Read("_androidModuleId", module._androidModuleId);
            appLovin._adModulesSettings.push_back(module);
        }
    }
}

// Fills the sections of the analytics and advertising providers whether or not they are switched
// on; the switches take effect later, when the sections are bound.
void ReadProviders(const Section& root, Settings& settings, std::string_view file) {
    const Section facebook = root.Child("_facebookSDKSettings");
    facebook.Read("_appName", settings._facebookSDKSettings._appName);
    facebook.Read("_appId", settings._facebookSDKSettings._appId);
    facebook.Read("_clientToken", settings._facebookSDKSettings._clientToken);
    const Section gameAnalytics = root.Child("_gameAnalyticsSettings");
    gameAnalytics.Read("_iosGameAnalyticsGameKey", settings._gameAnalyticsSettings._iosGameAnalyticsGameKey);
    gameAnalytics.Read("_iosGameAnalyticsSecretKey",
                       settings._gameAnalyticsSettings._iosGameAnalyticsSecretKey);
    gameAnalytics.Read("_androidGameAnalyticsGameKey",
                       settings._gameAnalyticsSettings._androidGameAnalyticsGameKey);
    gameAnalytics.Read("_androidGameAnalyticsSecretKey",
                       settings._gameAnalyticsSettings._androidGameAnalyticsSecretKey);
    root.Child("_appMetricaSettings")
        .Read("_appMetricaApiKey", settings._appMetricaSettings._appMetricaApiKey);
    // The three module flags 1, 2 and 4 add up to 7, so the range admits each combination: 5 means
    // analytics with remote configuration.
    root.Child("_firebaseSettings").Read("_activeModules", settings._firebaseSettings._activeModules, 0, 7);
    const Section appsFlyer = root.Child("_appsFlyerSettings");
    appsFlyer.Read("_appsFlyerDevKey", settings._appsFlyerSettings._appsFlyerDevKey);
    appsFlyer.Read("_appsFlyerAndroidDevKey", settings._appsFlyerSettings._appsFlyerAndroidDevKey);
    appsFlyer.Read("_iosAppId", settings._appsFlyerSettings._iosAppId);
    const Section ostrel = root.Child("_ostrelAnalyticsSettings");
    ostrel.Read("_iosApiKey", settings._ostrelAnalyticsSettings._iosApiKey);
    ostrel.Read("_androidApiKey", settings._ostrelAnalyticsSettings._androidApiKey);
    ostrel.Read("_iosServerName", settings._ostrelAnalyticsSettings._iosServerName);
    // The key must be spelled in the file exactly as here; a corrected spelling would be an absent
    // key and leave the default server name.
    ostrel.Read("_adnroidServerName", settings._ostrelAnalyticsSettings._adnroidServerName);
    const Section advertising = root.Child("_advertisingSettings");
    advertising.Read("_isEditorAdsEnabled", settings._advertisingSettings._isEditorAdsEnabled);
    advertising.Read("_isIronSourceEnabled", settings._advertisingSettings._isIronSourceEnabled);
    advertising.Read("_isAppLovinEnabled", settings._advertisingSettings._isAppLovinEnabled);
    // Flags again: 6 allows interstitial and banner ads but not rewarded ones.
    advertising.Read("_supportedAdModules", settings._advertisingSettings._supportedAdModules, 0, 7);
    const Section ironSource = root.Child("_ironSourceSettings");
    ironSource.Read("_ironSourceIosAppKey", settings._ironSourceSettings._ironSourceIosAppKey);
    ironSource.Read("_ironSourceAndroidAppKey", settings._ironSourceSettings._ironSourceAndroidAppKey);
    // Unlike the AppLovin position, 0 is outside this range and keeps the default of 2.
    ironSource.Read("_bannerPosition", settings._ironSourceSettings._bannerPosition, 1, 2);
    ironSource.Read("_bannerSize", settings._ironSourceSettings._bannerSize, 0, 3);
    ReadAppLovin(root.Child("appLovinSdkSettings"), settings.appLovinSdkSettings, file);
    const Section adMob = root.Child("_adMobSettings");
    adMob.Read("_adMobIosAppID", settings._adMobSettings._adMobIosAppID);
    adMob.Read("_aDMobAndroidAppId", settings._adMobSettings._aDMobAndroidAppId);
    const Section amazon = root.Child("_amazonSettings");
    ReadPlatformString(amazon.Child("_appId"), settings._amazonSettings._appId);
    ReadPlatformString(amazon.Child("_bannerSlotId"), settings._amazonSettings._bannerSlotId);
    ReadPlatformString(amazon.Child("_rewardSlotId"), settings._amazonSettings._rewardSlotId);
    ReadPlatformString(amazon.Child("_interVideoSlotId"), settings._amazonSettings._interVideoSlotId);
    ReadPlatformString(amazon.Child("_interStaticSlotId"), settings._amazonSettings._interStaticSlotId);
}

} // namespace

// Returns null with the reason in error when the text cannot be used. Refused single fields do not
// touch error; they are reported in the log only.
std::unique_ptr<Settings> SettingsReader::Read(std::string_view text, std::string_view fileName,
                                               std::string& error) {
    auto documentRead = pr::JsonInput::Parse(text);
    error = documentRead.Error;
    // Kept in a local for the whole read, since the sections below hold pointers into it.
    std::optional<Json> document = std::move(documentRead.Value);
    if (!document) return nullptr;
    // Valid JSON such as a list or a bare number gets this far and is turned away here.
    if (!document->is_object()) {
        error = "the settings are not a JSON object";
        return nullptr;
    }
    // Created with the code defaults, which is what makes skipping a key the same as keeping its
    // default.
    auto settings = std::make_unique<Settings>();
    const Section root(&*document, "", fileName);
    root.Read("AppIconTexture", settings->AppIconTexture);
    ReadCore(root.Child("_coreSettings"), settings->_coreSettings);
    ReadPrivacy(root.Child("_privacyPolicySettings"), settings->_privacyPolicySettings);
    ReadLogging(root.Child("_loggingSettings"), settings->_loggingSettings);
    ReadAnalytics(root.Child("_analyticsSettings"), settings->_analyticsSettings);
    ReadProviders(root, *settings, fileName);
    return settings;
}

} // namespace quendel
