/*
 * Follows the SDK settings from JSON text to the sections that services can resolve. The reader
 * turns text into a Settings object and logs fields it cannot use, the installer binds the
 * sections of the modules that are on, and Settings::Instance loads the asset once and falls back
 * to the defaults in code. The last tests cover the ad type flags and the privacy policy texts.
 */
#include "sdk/core/settings/Settings.h"

#include "platform/log/LogCapture.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/PrivacyPolicyTexts.h"
#include "sdk/core/settings/SettingsInstaller.h"
#include "sdk/core/settings/SettingsReader.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace quendel;

// EXPECT rather than ASSERT, because a function with a return value cannot use ASSERT. A refused
// text is reported with its reason and then returned as null, so this helper is for texts that
// should read.
std::unique_ptr<Settings> Read(const std::string& json) {
    std::string error;
    auto settings = SettingsReader::Read(json, "sdk_settings.json", error);
    EXPECT_TRUE(settings) << error;
    return settings;
}

/// Which settings sections the installer bound.
struct Bound {
    // The order matters: Install fills these by position and the tables below list them by
    // position. A new section has to go to the same place in all of them.
    bool privacy, analytics, ostrel, firebase, advertising, appLovin, amazon, ironSource;
    bool operator==(const Bound&) const = default;
};
// Puts the settings behind a fresh locator and notes which sections resolve to something other
// than null. The locator hands out the addresses of the object passed in, not of a copy, so the
// settings must outlive it.
Bound Install(Settings& settings) {
    DependencyInjection::ServiceLocator locator;
    locator.AddInstaller(std::make_unique<SettingsInstaller>(&settings));
    EXPECT_EQ(locator.Resolve<Settings>(), &settings);
    EXPECT_EQ(locator.Resolve<CoreSettings>(), &settings._coreSettings);
    return {locator.Resolve<PrivacyPolicySettings>() != nullptr,
            locator.Resolve<AnalyticsSettings>() != nullptr,
            locator.Resolve<OstrelAnalyticsSettings>() != nullptr,
            locator.Resolve<FirebaseSettings>() != nullptr,
            locator.Resolve<AdvertisingSettings>() != nullptr,
            locator.Resolve<AppLovinSdkSettings>() != nullptr,
            locator.Resolve<AmazonSettings>() != nullptr,
            locator.Resolve<IronSourceSettings>() != nullptr};
}

TEST(SettingsInstaller, BindsTheSectionsOfTheModulesThatAreSwitchedOn) {
    struct Case {
        const char* json;
        Bound bound;
    };
    // An empty object binds only the privacy section: analytics is on by default in the core
    // settings, but no analytics module is, so nothing of it is bound. In the fifth row Firebase
    // is on and the core switch is off, and the core switch wins. AppLovin brings the Amazon
    // section with it, ironSource does not.
    const Case cases[] = {
        {R"({})", {true, false, false, false, false, false, false, false}},
        {R"({"_coreSettings": {"_isPrivacyPolicyEnabled": false}})",
         {false, false, false, false, false, false, false, false}},
        {R"({"_analyticsSettings": {}})", {true, false, false, false, false, false, false, false}},
        {R"({"_analyticsSettings": {"_isOstrelAnalyticsEnabled": true}})",
         {true, true, true, false, false, false, false, false}},
        {R"({"_coreSettings": {"_isAnalyticsEnabled": false}, "_analyticsSettings": {"_isFirebaseEnabled": true}})",
         {true, false, false, false, false, false, false, false}},
        {R"({"_advertisingSettings": {"_isAppLovinEnabled": true}})",
         {true, false, false, false, true, true, true, false}},
        {R"({"_advertisingSettings": {"_isIronSourceEnabled": true}})",
         {true, false, false, false, true, false, false, true}},
    };
    for (const Case& each : cases) {
        std::unique_ptr<Settings> settings = Read(each.json);
        EXPECT_EQ(Install(*settings), each.bound) << each.json;
    }
}

TEST(SettingsReader, AWrongFieldIsLoggedAndKeepsItsDefaultWhileTheRestIsRead) {
    pr::LogCapture log;
    auto settings = Read(R"({"_coreSettings": {"_isAnalyticsEnabled": "yes", "_useInAppWebPresenter": false},
                             "_loggingSettings": {"_releaseBuildLogLevel": "Loud"},
                             "_advertisingSettings": {"_supportedAdModules": 9}})");
    // The value alone cannot tell a kept default from "yes" taken as true; the log line checked
    // below settles it.
    EXPECT_TRUE(settings->_coreSettings._isAnalyticsEnabled);
    EXPECT_FALSE(settings->_coreSettings._useInAppWebPresenter);
    EXPECT_EQ(settings->_loggingSettings._releaseBuildLogLevel, LogLevel::Warning);
    // 9 is refused as a whole and the default 7 stays. Cutting it down to the three allowed bits
    // would have given 1.
    EXPECT_EQ(settings->_advertisingSettings._supportedAdModules, 7);
    EXPECT_TRUE(log.Contains(
        R"(sdk_settings.json: _coreSettings._isAnalyticsEnabled should be true or false, not "yes")"));
    EXPECT_TRUE(
        log.Contains("_loggingSettings._releaseBuildLogLevel should be Info, Warning, Error or None"));
    EXPECT_TRUE(
        log.Contains("_advertisingSettings._supportedAdModules should be a whole number from 0 to 7, not 9"));
}

TEST(SettingsReader, TextThatIsNoObjectIsRefusedWithItsReason) {
    // Three different ways to fail: no text at all, valid JSON that is an array, and an object
    // that breaks off. Each must give both a null result and a reason.
    for (const char* text : {"", "[1, 2]", "{\"_coreSettings\": "}) {
        std::string error;
        EXPECT_EQ(SettingsReader::Read(text, "sdk_settings.json", error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(Settings, TheShippedAssetReadsWithoutComplaintAndSwitchesEveryModuleOn) {
    pr::LogCapture log;
    std::ifstream in(pr::test::SourceConfigDir() / Settings::AssetFile);
    std::stringstream text;
    // If the asset cannot be opened, the text stays empty and the reader refuses it, so a wrong
    // path shows up as a failure in Read.
    text << in.rdbuf();
    auto settings = Read(text.str());
    EXPECT_EQ(log.Count(pr::LogLevel::Warning), 0u);
    EXPECT_TRUE(settings->_privacyPolicySettings._useAdMobConsentForn);
    EXPECT_TRUE(settings->_coreSettings._isInAppPurchaseEnabled);
    EXPECT_TRUE(settings->_analyticsSettings.IsAnyAnalyticsEnabled());
    EXPECT_TRUE(settings->_advertisingSettings._isAppLovinEnabled);
    // The shipped asset leaves the ironSource section unbound; switching that module on there
    // means changing this row as well.
    EXPECT_EQ(Install(*settings), (Bound{true, true, true, true, true, true, true, false}));
}

TEST(Settings, AMissingAssetIsOneClearErrorAndTheCodeDefaults) {
    pr::LogCapture log;
    // The folder is changed before the reset, and the reset comes before Instance: the instance is
    // kept once loaded, so otherwise an earlier one could be returned and the missing file never
    // be tried.
    SdkEnvironment::Set({"/nonexistent/pinropes-config", nullptr, nullptr});
    Settings::Reset();
    Settings* settings = Settings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->_coreSettings._isPrivacyPolicyEnabled);
    EXPECT_FALSE(settings->_privacyPolicySettings._useAdMobConsentForn);
    EXPECT_EQ(Settings::Instance(), settings) << "loaded once";
    // One error after two calls to Instance: the defaults are kept like loaded settings, and the
    // missing file is not tried again.
    EXPECT_EQ(log.Count(pr::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("The SDK settings sdk_settings.json cannot be used"));
    // Drops the instance made from the missing folder, so that later tests do not get its
    // defaults.
    Settings::Reset();
    SdkEnvironment::Clear();
}

// The argument is a set of flags and all of them must be supported. Rewarded video with
// interstitial shares one flag with the supported set, which is not enough.
TEST(AdvertisingSettings, ACombinationOfAdTypesIsEnabledOnlyWhenAllAre) {
    AdvertisingSettings advertising;
    advertising._supportedAdModules = AdTypeRewardedVideo | AdTypeBanner;
    EXPECT_TRUE(advertising.IsAdTypeEnabled(AdTypeRewardedVideo | AdTypeBanner));
    EXPECT_FALSE(advertising.IsAdTypeEnabled(AdTypeRewardedVideo | AdTypeInterstitial));
    AppLovinSdkSettings appLovin;
    appLovin._adModulesSettings = {{AdTypeBanner, "", "b"}};
    // An ad type without an entry gives null, so callers have to check the result before using it.
    EXPECT_EQ(appLovin.GetAdModuleSettingsForAdType(AdTypeInterstitial), nullptr);
    EXPECT_EQ(appLovin.GetAdModuleSettingsForAdType(AdTypeBanner)->_androidModuleId, "b");
}

TEST(PrivacyPolicyTexts, BlankTextsAreLoggedByArgumentAndABlankDefaultToTcfTakesTheTcfText) {
    pr::LogCapture log;
    // The arguments are told apart only by position. A space or a tab counts as blank and is
    // logged under the name of its argument, but only the default-to-TCF text is replaced, by the
    // TCF text; the blank description stays as it was passed.
    PrivacyPolicyTexts texts("Header", " ", "Tcf", "", "Terms", "Go", "\t");
    EXPECT_TRUE(log.Contains("Invalid text! Argument: defaultDescription"));
    EXPECT_TRUE(log.Contains("Invalid text! Argument: privacyPolicyLinkText"));
    EXPECT_FALSE(log.Contains("Argument: header"));
    EXPECT_EQ(texts.DefaultDescription, " ") << "blank texts are used unchanged";
    EXPECT_EQ(texts.DefaultToTcfDescription, "Tcf");
}

} // namespace
