/*
 * Drives the remote config service on simulated time and checks what a caller sees of it: its two
 * events, the typed getters, the log and the journal of client calls. The fixture cases choose a
 * scenario first, since it decides how the dependency check, the fetch and the activation answer,
 * then start the service, let time run and read the results. Value conversions and the written
 * fetch time need no running service and are checked from tables.
 */
#include "sdk/core/remote_config/RemoteConfigService.h"

#include "platform/clients/remote_config/RemoteConfigClient.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/BuildFlags.h"
#include "platform/loop/ManualClock.h"
#include "tests/sdk/SdkFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace quendel;

class RemoteConfigServiceTest : public sdk_test::SdkFixture {
protected:
    // Analytics, Firebase and its remote config module are switched on before anything starts, so
    // that a fetch can happen at all. Clearing the Firebase switch alone is enough to end up with
    // the defaults and no fetch, as the "switched off" case below shows.
    RemoteConfigServiceTest() {
        Settings()._coreSettings._isAnalyticsEnabled = true;
        Settings()._analyticsSettings._isFirebaseEnabled = true;
        Settings()._firebaseSettings._activeModules = FirebaseRemoteConfig;
    }
    /// Starts the service and counts its two events.
    void Start() {
        // Both handlers are added before StartSdk, so an event raised during the start itself is
        // counted too.
        RemoteConfigService::OnDefaultConfigSet().Add([this] { ++defaultsSet; });
        RemoteConfigService::OnInitialized().Add([this] { ++initialized; });
        // A failed ASSERT leaves only this helper; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(StartSdk());
        RunSeconds(1.0);
    }
    int defaultsSet = 0, initialized = 0;
};

TEST_F(RemoteConfigServiceTest, DefaultsAreSetThenTheServerValuesAreFetchedActivatedAndLogged) {
    Start();
    EXPECT_EQ(defaultsSet, 1);
    EXPECT_EQ(initialized, 1);
    // The local default for this key is 60, as the failure tests show, so 45 can only be read once
    // the fetched values are active.
    EXPECT_EQ(RemoteConfigService::GetLong("interstitial_timeout_sec"), 45) << "the server's value";
    EXPECT_EQ(RemoteConfigService::GetLong("daily_offer_cooldown_min"), 1440);
    EXPECT_TRUE(RemoteConfigService::GetBool("offers_enabled"));
    EXPECT_EQ(RemoteConfigService::GetString("no_such_key"), "");
    EXPECT_TRUE(
        Log().Contains("Quendel:I: [RemoteConfig] Remote data loaded and ready for use. Last fetch time "));
    EXPECT_TRUE(Log().Contains("[RemoteConfig] Current values:\ndaily_offer_cooldown_min: 1440\n"));
    EXPECT_EQ(JournalCount("remote_config", R"("cacheExpirationSeconds":43200)"), 1u)
        << "12 hours in a release build";
}

TEST_F(RemoteConfigServiceTest, AFailedFetchKeepsTheDefaultsAndNeverAnnouncesReady) {
    SetScenario({{"remote_config", {{"fetch", "failure"}}}});
    Start();
    EXPECT_EQ(defaultsSet, 1);
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(RemoteConfigService::GetLong("interstitial_timeout_sec"), 60) << "the local default";
    EXPECT_TRUE(Log().Contains("Quendel:E: [RemoteConfig] Fetching failed (Failure) reason: Error"));
}

// The fetch is left to succeed here and only the activation fails. Reading 60 afterwards shows
// that fetched values are not served until they are activated.
TEST_F(RemoteConfigServiceTest, AFaultedActivationIsLoggedAndNotAnnounced) {
    SetScenario({{"remote_config", {{"activate", "failure"}}}});
    Start();
    EXPECT_EQ(initialized, 0);
    EXPECT_TRUE(Log().Contains("[RemoteConfig] Activation failed; the fetched values are not in use",
                               pr::LogLevel::Error));
    EXPECT_EQ(RemoteConfigService::GetLong("interstitial_timeout_sec"), 60);
}

TEST_F(RemoteConfigServiceTest, WithoutUsableDependenciesTheDefaultsAreAppliedAndAnnouncedWithoutAFetch) {
    struct Case {
        const char* name;
        nlohmann::json scenario;
        bool firebaseOn;
        double seconds;
    };
    // A check that never answers gets 11 seconds instead of 1: the service has to stop waiting by
    // itself within that time and announce its defaults.
    const Case cases[] = {
        {"failed", {{"analytics_dependencies", {{"check", "failure"}}}}, true, 1},
        {"never answered", {{"analytics_dependencies", {{"check", "never"}}}}, true, 11},
        {"switched off", nlohmann::json::object(), false, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Both classes keep static state that outlives a round of this loop, so each case begins
        // by resetting them. The handler added below refers to a counter local to the round and
        // must not run after it.
        RemoteConfigService::Reset();
        FirebaseDependencies::Reset();
        SetScenario(each.scenario);
        Settings()._analyticsSettings._isFirebaseEnabled = each.firebaseOn;
        int announced = 0;
        RemoteConfigService::OnDefaultConfigSet().Add([&] { ++announced; });
        RemoteConfigService::BeforeSceneLoaded();
        RunSeconds(each.seconds);
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(RemoteConfigService::GetLong("interstitial_timeout_sec"), 60);
        EXPECT_EQ(JournalCount("remote_config", "\"fetch\""), 0u);
    }
}

TEST_F(RemoteConfigServiceTest, ADebugBuildFetchesWithoutACache) {
    pr::BuildFlags::SetDebugBuild(true);
    EXPECT_EQ(RemoteConfigService::CacheExpiration().count(), 0);
    pr::BuildFlags::SetDebugBuild(false);
    // The same 43200 seconds that the first test finds in the journal. Ending on false also leaves
    // the static flag at the release setting for the tests that follow.
    EXPECT_EQ(RemoteConfigService::CacheExpiration().count(), 12 * 3600);
}

TEST(RemoteConfigValue, ConversionsFollowTheClientsRules) {
    struct Case {
        const char* text;
        bool boolean;
        double number;
        int64_t whole;
    };
    // A number must fill the whole text: "2.5" is 2.5 as a double but 0 as a whole number, not 2.
    // "-42" is a number yet not true, and 9000000000 does not fit in 32 bits, so the whole value
    // has to be 64 bits wide.
    const Case cases[] = {
        {"true", true, 0, 0},     {"YES", true, 0, 0},
        {"1", true, 1, 1},        {"0", false, 0, 0},
        {"2.5", false, 2.5, 0},   {"", false, 0, 0},
        {"-42", false, -42, -42}, {"9000000000", false, 9e9, 9000000000},
    };
    for (const Case& each : cases) {
        const pr::clients::RemoteConfigValue value{each.text, pr::clients::ValueSource::Remote};
        EXPECT_EQ(value.BooleanValue(), each.boolean) << each.text;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), each.number) << each.text;
        EXPECT_EQ(value.LongValue(), each.whole) << each.text;
        EXPECT_EQ(value.ByteArrayValue().size(), std::string(each.text).size());
    }
}

} // namespace

namespace {

TEST(RemoteConfigFetchTime, IsWrittenAsTheDevicesLocalReadingWithItsOffset) {
    pr::ManualClock clock;
    struct Case {
        const char* zone;
        int64_t unixSeconds;
        const char* text;
    };
    // One moment, 1709294400, is 12:00 in UTC, 13:00 in Berlin, 17:30 in Kolkata and 08:30 in St.
    // John's. The half-hour zones check that the minutes move too, and that a negative offset is
    // taken off in full: 12:00 less 3:30.
    const Case cases[] = {
        {"UTC", 1709294400, "2024-03-01 12:00:00 +00:00"},
        {"Europe/Berlin", 1709294400, "2024-03-01 13:00:00 +01:00"},
        {"Europe/Berlin", 1719835200, "2024-07-01 14:00:00 +02:00"}, // summer time
        {"Asia/Kolkata", 1709294400, "2024-03-01 17:30:00 +05:30"},
        {"America/St_Johns", 1709294400, "2024-03-01 08:30:00 -03:30"},
    };
    for (const Case& c : cases) {
        const pr::Calendar calendar(clock, c.zone);
        EXPECT_EQ(quendel::RemoteConfigService::FetchTimeText(c.unixSeconds, calendar), c.text) << c.zone;
    }
}

} // namespace
