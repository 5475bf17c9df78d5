/*
 * Starts the whole SDK over simulated clients and reads back, from the journal files the clients
 * write, which calls were made and with what arguments. The fixture's constructor switches the
 * providers on; a test may change settings or the scenario further, then calls StartSdk and sends
 * reports through the facade or through resolved services. The journals are read from disk at each
 * check, so a later check also sees the calls made in between. The cases cover which provider gets
 * which report, the order of start calls, masked keys, attribution data, the device profile, time
 * in the background and value conversion for Firebase.
 */
#include "platform/clients/appsflyer/AppsFlyerClient.h"
#include "sdk/analytics/IAnalyticsAdsService.h"
#include "sdk/analytics/common/CommonEvents.h"
#include "sdk/analytics/manager/IAnalyticsManager.h"
#include "sdk/analytics/ostrel/OstrelAnalyticsService.h"
#include "sdk/analytics/providers/appmetrica/AppMetricaAnalyticsService.h"
#include "sdk/analytics/providers/appsflyer/AppsFlyerListener.h"
#include "sdk/core/AppState.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/CmpInfo.h"
#include "sdk/core/privacy/IConsentAnalytics.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/sdk/analytics/AnalyticsTestDoubles.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace quendel;
using sdk_test::Occurrences;
using sdk_test::TestAdActionParams;

/// The SDK with the analytics module and all six providers switched on (and an ad mediation, so
/// the ads domain exists), started headless over the stand-ins; the tests read the journals.
class AnalyticsJournals : public sdk_test::SdkFixture {
protected:
    AnalyticsJournals() {
        Settings()._coreSettings._isAnalyticsEnabled = true;
        Settings()._coreSettings._isInAppPurchaseEnabled = true;
        Settings()._coreSettings._isAdvertisingEnabled = true;
        // A mediation has to be enabled along with advertising for the ads service to exist; the
        // last test switches advertising off and finds none.
        Settings()._advertisingSettings._isAppLovinEnabled = true;
        AnalyticsSettings& analytics = Settings()._analyticsSettings;
        analytics._isAppMetricaEnabled = analytics._isAppsFlyerEnabled = analytics._isFirebaseEnabled = true;
        analytics._isOstrelAnalyticsEnabled = analytics._isFacebookEnabled =
            analytics._isGameAnalyticsEnabled = true;
        // Remote Config is on as well; a later test leaves it out to show that Firebase Analytics
        // starts without it.
        Settings()._firebaseSettings._activeModules = FirebaseAnalytics | FirebaseRemoteConfig;
        // The keys share the prefix "sample-", so one search of a journal shows whether a key was
        // written unmasked.
        Settings()._ostrelAnalyticsSettings._androidApiKey = "sample-ostrel-api-key";
        Settings()._appMetricaSettings._appMetricaApiKey = "sample-appmetrica-api-key";
    }

    /// The journal's calls of `call` whose arguments hold `name` under "name" or "event", as
    /// their arguments.
    std::vector<nlohmann::json> Calls(const std::string& client, const std::string& call) {
        std::vector<nlohmann::json> found;
        std::ifstream in(Clients().DataFolder() / "journal" / (client + ".jsonl"));
        // One line of the file is one JSON object with a call and its args. If the file does not
        // exist, the first getline fails and the result is empty, so a client that was not called
        // counts as zero calls. A line that is not valid JSON throws and fails the test.
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["call"] == call) found.push_back(entry["args"]);
        }
        return found;
    }
    /// The properties of every event `name` a client journalled under `call`.
    std::vector<nlohmann::json> Events(const std::string& client, const std::string& call,
                                       const std::string& name, const char* properties = "properties") {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& args : Calls(client, call)) {
            // Clients differ in the key that holds the event's name. The arguments are const, and
            // the const operator[] of nlohmann::json requires the key to exist, so an entry of
            // this call needs either event or name.
            const nlohmann::json& named = args.contains("event") ? args["event"] : args["name"];
            // The key of the properties differs too: Firebase uses parameters and AppsFlyer
            // values. If it is absent, null is added, so the event still counts in the size of the
            // result.
            if (named == name) found.push_back(args.value(properties, nlohmann::json()));
        }
        return found;
    }
    // Returns the raw text for searches that should not depend on the JSON structure; a missing
    // file gives an empty string.
    std::string JournalText(const std::string& client) {
        std::ifstream in(Clients().DataFolder() / "journal" / (client + ".jsonl"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(AnalyticsJournals, GameAdAndPurchaseEventsReachEveryEnabledProvidersJournalWithTheirProperties) {
    ASSERT_TRUE(StartSdk());
    auto* manager = Quendel::GetServiceLocator().Resolve<IAnalyticsManager>();
    // Reports are sent only once the manager says it is initialized; otherwise the counts below
    // would fail without naming the cause.
    ASSERT_TRUE(manager && manager->IsInitialized());

    // The game's reports, as its analytics wrapper makes them.
    CommonEvents::NotifyLevelStart(5, "level_5", JsonMap{{"moves", 12}});
    CommonEvents::NotifyLevelCompleted(5, "level_5", true, JsonMap{{"moves", 12}, {"time", 41.5}});
    CommonEvents::NotifyLevelStart(6, "", {});
    CommonEvents::NotifyLevelCompleted(6, "", false, {});
    // A rewarded ad's life, as the ad code reports it.
    IAnalyticsAdsService* ads = Quendel::GetServiceLocator().Resolve<IAnalyticsAdsService>();
    ASSERT_NE(ads, nullptr);
    TestAdActionParams ad;
    ad.adType = AdType::RewardedVideo;
    ad.placement = "win_get_x_coins";
    ads->SendAdRequested(ad);
    ads->SendAdLoaded(ad);
    // Set before the needed report, because the result tells whether the ad was in the cache.
    ad.result = AdActionResultType::Success;
    ads->SendAdNeeded(ad);
    ads->SendAdTryShow(ad);
    ads->SendAdShow(ad);
    ads->SendAdImpressionReceived(ad);
    // Five full views reach the first rewarded milestone, so af_ad_reward5 is expected once in
    // Firebase and once in AppsFlyer.
    for (int view = 0; view < 5; ++view)
        ads->SendAdFullyWatched(ad);
    ads->SendAdClosed(ad);
    CommonEvents::LogPurchaseSuccess("store", "tr-1", "coins_1", "Coins", "Consumable", "EUR", 1.99f, 2.15f);

    const std::string ostrel = "ostrel_analytics";
    const auto starts = Events(ostrel, "logEvent", "game_start_level");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], nlohmann::json({{"level_number", 5}, {"level_id", "level_5"}, {"moves", 12}}));
    // Level 6 was started with an empty id, which becomes the level number as text.
    EXPECT_EQ(starts[1]["level_id"], "6");
    const auto wins = Events(ostrel, "logEvent", "game_complete_level");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["time"], 41.5);
    EXPECT_EQ(Events(ostrel, "logEvent", "game_fail_level").size(), 1u);
    // These seven events belong to one ad and carry the number 1, the close included. The full
    // view is not in the list because it was sent five times.
    for (const char* name : {"ad_reward_request", "ad_reward_response", "ad_reward_needed",
                             "ad_reward_try_show", "ad_reward_show", "ad_reward_ilrd", "ad_reward_close"}) {
        const auto events = Events(ostrel, "logEvent", name);
        ASSERT_EQ(events.size(), 1u) << name;
        EXPECT_EQ(events[0]["num"], 1) << name;
        EXPECT_EQ(events[0]["med"], "AppLovin") << name;
    }
    EXPECT_EQ(Events(ostrel, "logEvent", "ad_reward_full").size(), 5u);
    EXPECT_EQ(Events(ostrel, "logEvent", "ad_reward_close")[0]["placement"], "win_get_x_coins");
    // The price was given as the float 1.99 and is sent as text with two decimals.
    EXPECT_EQ(Events(ostrel, "logEvent", "iap_buy_ok")[0]["amt_cur"], "1.99");

    EXPECT_EQ(Events("appmetrica", "reportEvent", "game_start_level")[0]["moves"], 12);
    EXPECT_EQ(Events("appmetrica", "reportEvent", "game_fail_level")[0]["level_number"], 6);
    EXPECT_EQ(Events("appmetrica", "reportEvent", "ad_reward_show")[0]["placement"], "win_get_x_coins");
    // AppMetrica gets the game and ad events, but the purchase does not reach its reportEvent.
    EXPECT_EQ(Events("appmetrica", "reportEvent", "iap_buy_ok").size(), 0u);

    // Completing level 5 is a milestone, and its event carries the properties of the completion
    // report.
    EXPECT_EQ(Events("firebase_analytics", "logEvent", "af_level_achieved5", "parameters")[0]["moves"], 12);
    EXPECT_EQ(Events("firebase_analytics", "logEvent", "af_ad_reward5").size(), 1u);
    const auto impressions = Events("firebase_analytics", "logEvent", "ad_impression", "parameters");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0]["value"], 0.0125);
    // One impression report leaves two Firebase events, ad_impression and custom_ad_impression.
    EXPECT_EQ(Events("firebase_analytics", "logEvent", "custom_ad_impression").size(), 1u);
    // For levels Firebase gets the milestone event and not the plain start event that the other
    // two journals hold.
    EXPECT_EQ(Events("firebase_analytics", "logEvent", "game_start_level").size(), 0u);

    // AppsFlyer gets its values as text, so moves is "12" here while Firebase keeps the number 12.
    EXPECT_EQ(Events("appsflyer", "sendEvent", "af_level_achieved5", "values")[0]["moves"], "12");
    EXPECT_EQ(Events("appsflyer", "sendEvent", "af_ad_reward5").size(), 1u);
    EXPECT_EQ(Calls("appsflyer", "logAdRevenue").size(), 1u);

    const auto business = Calls("game_analytics", "newBusinessEvent");
    ASSERT_EQ(business.size(), 1u);
    // The amount is in hundredths of the currency: 1.99 EUR gives 199. The price in dollars, 2.15,
    // would have given 215.
    EXPECT_EQ(business[0]["amount"], 199);
    EXPECT_EQ(business[0]["cartType"], "store");
    EXPECT_EQ(Calls("facebook", "activateApp").size(), 1u);

    for (const char* client :
         {"ostrel_analytics", "appmetrica", "firebase_analytics", "appsflyer", "game_analytics"})
        EXPECT_EQ(JournalText(client).find("sample-"), std::string::npos) << client;
}

TEST_F(AnalyticsJournals, ThePlugInSeesItsStartCallsInOrderAndTheDeviceProfileOnce) {
    ASSERT_TRUE(StartSdk());
    std::vector<std::string> calls;
    std::ifstream in(Clients().DataFolder() / "journal" / "ostrel_analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        calls.push_back(nlohmann::json::parse(line)["call"]);
    // Guards the iterator arithmetic below, which would run past the end of a list with fewer than
    // seven calls.
    ASSERT_GE(calls.size(), 7u);
    // Only the first seven calls are held to this order; later entries, such as logged events, are
    // not compared here.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 7),
              (std::vector<std::string>{"setLibraryName", "setServer", "setDebug", "disableCoppaControl",
                                        "getLibraryVersion", "init", "enableForegroundTracking"}));
    const auto init = Calls("ostrel_analytics", "init");
    EXPECT_EQ(init[0]["trackingUserId"], "set");
    EXPECT_EQ(init[0]["apiKey"], "set");
    // The journal shows the tracking id as "set", so the id is fetched from the client and its
    // real text is searched for in the log and in the journal.
    const std::string trackingId = Clients().AppsFlyer().GetAppsFlyerId();
    for (const auto& entry : Log().Entries())
        EXPECT_EQ(entry.text.find(trackingId), std::string::npos) << entry.text;
    EXPECT_EQ(JournalText("ostrel_analytics").find(trackingId), std::string::npos);

    const auto profiles = Events("ostrel_analytics", "logEvent", "application_start");
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]["sdk_version"], "1.19.124");
    EXPECT_EQ(profiles[0]["screen_width"], "540");
    // The key has to be absent, not just false or empty.
    EXPECT_FALSE(profiles[0].contains("is_gdpr_zone"));
    EXPECT_EQ(Events("ostrel_analytics", "logEvent", "qd_sdk_init").size(), 1u);
}

TEST_F(AnalyticsJournals, AttributionIsReportedOncePerInstallAndAnyTextReachesTheDeepLinkEvent) {
    std::vector<std::string> deepLinks;
    // Added before StartSdk, so a text that arrives during the start is not missed. The connection
    // is declared after the vector and so is destroyed before it, which matters because the lambda
    // holds a reference to the vector.
    pr::ScopedConnection links = AppsFlyerListener::OnDeepLinkReceived().Add(
        [&deepLinks](const std::string& text) { deepLinks.push_back(text); });
    ASSERT_TRUE(StartSdk());
    // The first attribution data comes some time after the start, so frames run until it has
    // arrived; five more frames leave room for a second event that must not come.
    ASSERT_TRUE(RunUntil([&] { return !deepLinks.empty(); }));
    RunFrames(5);
    const auto conversions = Events("ostrel_analytics", "logEvent", "conversion_info");
    ASSERT_EQ(conversions.size(), 1u);
    // nlohmann::json sorts object keys, and an underscore sorts before lower-case letters, so
    // _service is first here wherever it stood when it was sent.
    EXPECT_EQ(conversions[0].begin().key(), "_service");
    EXPECT_EQ(conversions[0]["_service"], "AppsFlyer");
    EXPECT_EQ(conversions[0]["af_status"], "Organic");

    // The next launch brings the same data with "is_first_launch" changed: not new.
    auto* listener = Quendel::GetServiceLocator().Resolve<AppsFlyerListener>();
    ASSERT_NE(listener, nullptr);
    listener->onConversionDataSuccess(
        R"({"af_status":"Organic","af_message":"organic install","is_first_launch":false})");
    listener->onConversionDataSuccess(R"({"af_status":"Non-organic","campaign":"spring","idfa":"ABCD-1"})");
    const auto after = Events("ostrel_analytics", "logEvent", "conversion_info");
    // The repeated data adds no event and the changed data adds one: 1 + 0 + 1 = 2.
    ASSERT_EQ(after.size(), 2u);
    // The advertising id was part of the text but is taken out before the event is sent.
    EXPECT_FALSE(after[1].contains("idfa"));
    // The deep link event does not ask whether the data is new: one text from the start and two
    // from the direct calls make three.
    EXPECT_EQ(deepLinks.size(), 3u);

    // A text that is no JSON: the error names the exception, never the text.
    listener->onConversionDataSuccess(R"({"campaign": "secret-campaign-value", )");
    EXPECT_EQ(Occurrences(Log(), "Error while parsing AppsFlyer conversion!"), 1u);
    EXPECT_EQ(Occurrences(Log(), "secret-campaign-value"), 0u);
    // The broken text adds no conversion event, so the count stays at 2.
    EXPECT_EQ(Events("ostrel_analytics", "logEvent", "conversion_info").size(), 2u);
}

TEST_F(AnalyticsJournals, ConsentRecordsAndForegroundReturnsReachTheUserAdapter) {
    ASSERT_TRUE(StartSdk());
    auto* consent = Quendel::GetServiceLocator().Resolve<IConsentAnalytics>();
    ASSERT_NE(consent, nullptr);
    consent->SendTryShowUpdateCmp(2);
    EXPECT_EQ(Events("ostrel_analytics", "logEvent", "cmp_update_try_show")[0]["num"], 2);

    // A return with no background before it has no time to tell.
    AppState::ReportForeground(true);
    RunFrames(2);
    EXPECT_EQ(Events("ostrel_analytics", "logEvent", "app_fg").size(), 0u);
    AppState::ReportForeground(false);
    RunFrames(1);
    // Moves the clock by a known span while the app counts as being in the background.
    Clock().AdvanceSeconds(12.345);
    AppState::ReportForeground(true);
    RunFrames(1);
    const auto returns = Events("ostrel_analytics", "logEvent", "app_fg");
    ASSERT_EQ(returns.size(), 1u);
    // 12.345 s away plus the one frame between the two reports.
    EXPECT_NEAR(returns[0]["time_in_bg"].get<double>(), 12.36, 0.011);
}

TEST_F(AnalyticsJournals, TheDeviceProfileCarriesTheNamedKeysOnlyAndLeavesOutWhatTheDeviceDoesNotSay) {
    // A frequency of 0 means that the device does not say. The list below therefore has no key for
    // the maximum, while the minimum of 800 is sent.
    SetScenario({{"device_data", {{"maxCpuFrequency", 0}, {"minCpuFrequency", 800}}}});
    ASSERT_TRUE(StartSdk());
    const auto profiles = Events("ostrel_analytics", "logEvent", "application_start");
    ASSERT_EQ(profiles.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : profiles[0].items())
        keys.push_back(key);
    // The journal writes members sorted by name; the order sent is the profile's own.
    std::vector<std::string> named{"brand",
                                   "manufacturer",
                                   "model",
                                   "os",
                                   "api",
                                   "battery_level",
                                   "battery_status",
                                   "is_rooted",
                                   "is_emulator",
                                   "gpu_name",
                                   "gpu_vendor",
                                   "graphics_api",
                                   "gpu_is_multithreaded",
                                   "gpu_size",
                                   "cpu_info",
                                   "cpu_name",
                                   "cpu_type",
                                   "cpu_vendor",
                                   "cpu_cores",
                                   "cpu_frequency_min",
                                   "ram_free",
                                   "ram_total",
                                   "screen_orientation",
                                   "dpi",
                                   "screen_width",
                                   "screen_height",
                                   "brightness",
                                   "storage_main_free",
                                   "storage_main_total",
                                   "storage_sd_free",
                                   "storage_sd_total",
                                   "locale",
                                   "time",
                                   "time_zone",
                                   "conn_carrier",
                                   "conn_type",
                                   "headphones_plugged",
                                   "engine_version",
                                   "sdk_version"};
    // Sorted to match the order in which the keys come out of the journal. Comparing the whole
    // lists makes an extra key fail the test just as a missing one does.
    std::sort(named.begin(), named.end());
    EXPECT_EQ(keys, named);
    // Numbers go out as text: the frequency as "800", the battery level with two decimals as
    // "1.00".
    EXPECT_EQ(profiles[0]["cpu_frequency_min"], "800");
    EXPECT_EQ(profiles[0]["battery_level"], "1.00");
    EXPECT_EQ(profiles[0]["dpi"], "96");
    EXPECT_EQ(profiles[0]["conn_type"], "ReachableViaLocalAreaNetwork");
    const std::string time = profiles[0]["time"];
    // A date and a time with seconds take 19 characters. The length is asserted first because the
    // next check reads characters up to index 16.
    ASSERT_EQ(time.size(), 19u) << time;
    EXPECT_TRUE(time[4] == '-' && time[7] == '-' && time[10] == ' ' && time[13] == ':' && time[16] == ':')
        << time;
}

TEST_F(AnalyticsJournals, FirebaseTakesFloatsAsDoublesAndNumbersThatAreNotFiniteAsNull) {
    ASSERT_TRUE(StartSdk());
    auto* manager = Quendel::GetServiceLocator().Resolve<IAnalyticsManager>();
    ASSERT_NE(manager, nullptr);
    IAnalytics* firebase = nullptr;
    // The provider is picked by its service name among the bound ones; if none matches, the
    // pointer stays null and the assertion stops the test before it is used.
    for (IAnalytics* provider : Quendel::GetServiceLocator().ResolveMany<IAnalytics>())
        if (provider->ServiceName() == "Firebase") firebase = provider;
    ASSERT_NE(firebase, nullptr);
    // One value for each conversion: 0.5 is exact as a float and as a double, so it can be
    // compared exactly. Two to the power of 40 needs more than 32 bits; cut to 32 bits it would
    // become 0.
    const JsonMap properties{{"ratio", 0.5f},
                             {"big", std::int64_t{1} << 40},
                             {"flag", true},
                             {"nan", std::nanf("")},
                             {"name", "x"}};
    firebase->SendEvent("probe", &properties);
    const auto probes = Events("firebase_analytics", "logEvent", "probe", "parameters");
    ASSERT_EQ(probes.size(), 1u);
    // The bool arrives as the text "True" and not as a JSON true. JSON has no way to write NaN, so
    // null takes its place and the key is kept.
    EXPECT_EQ(probes[0], nlohmann::json::parse(
                             R"({"ratio":0.5,"big":1099511627776,"flag":"True","nan":null,"name":"x"})"));
}

TEST_F(AnalyticsJournals, FirebaseAnalyticsStartsAlsoWhenTheRemoteConfigurationDoesNotAskForItsDependencies) {
    // Replaces the constructor's value, so Remote Config is off for this start.
    Settings()._firebaseSettings._activeModules = FirebaseAnalytics;
    ASSERT_TRUE(StartSdk());
    // One call shows that the start of Firebase Analytics ran, and that it did not run twice.
    EXPECT_EQ(Calls("firebase_analytics", "setLogLevel").size(), 1u);
    CommonEvents::NotifyLevelCompleted(5, "level_5", true);
    EXPECT_EQ(Events("firebase_analytics", "logEvent", "af_level_achieved5").size(), 1u);
}

TEST_F(AnalyticsJournals, OnlyPurchaseProvidersOnGetOnlyThePurchasesAndNoAdsDomainExistsWithoutMediation) {
    Settings()._coreSettings._isAdvertisingEnabled = false;
    AnalyticsSettings& analytics = Settings()._analyticsSettings;
    // Together with the next line this leaves Facebook and GameAnalytics on, as the constructor
    // set them.
    analytics._isAppMetricaEnabled = analytics._isAppsFlyerEnabled = analytics._isFirebaseEnabled = false;
    analytics._isOstrelAnalyticsEnabled = false;
    ASSERT_TRUE(StartSdk());
    auto* manager = Quendel::GetServiceLocator().Resolve<IAnalyticsManager>();
    ASSERT_NE(manager, nullptr);
    // Without advertising there is no ads service: the manager returns null and the locator
    // resolves null, so callers have to check before they send ad reports.
    EXPECT_EQ(manager->AnalyticsAdsService(), nullptr);
    EXPECT_EQ(Quendel::GetServiceLocator().Resolve<IAnalyticsAdsService>(), nullptr);
    // Sent to show that a level report leaves nothing in the journals of providers that are
    // switched off.
    CommonEvents::NotifyLevelCompleted(5, "level_5", true);
    CommonEvents::LogPurchaseSuccess("store", "tr-1", "coins_1", "Coins", "Consumable", "USD", 0.99f, 0.99f);
    EXPECT_EQ(Calls("game_analytics", "newBusinessEvent").size(), 1u);
    // The empty text means that the client wrote nothing at all, not even a start call.
    EXPECT_EQ(JournalText("ostrel_analytics"), "");
    EXPECT_EQ(JournalText("appmetrica"), "");
}

} // namespace
