/*
 * Checks how game, ad and purchase reports are handed on to adapters, over an in-memory preference
 * store and a captured log. A call on the static facade finds its service through the service
 * locator, the service passes the report to its adapters, and a recording provider keeps the names
 * and JSON that the tests compare. Ad and game services are also called directly, without the
 * facade. The environment, the container and the facade are static state, so the base fixture sets
 * the environment up before a test and resets them afterwards.
 */
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "sdk/analytics/ads/AnalyticsAdsService.h"
#include "sdk/analytics/ads/AttributionAnalyticsAds.h"
#include "sdk/analytics/common/CommonEvents.h"
#include "sdk/analytics/common/HeartbeatCurrentValues.h"
#include "sdk/analytics/game/AnalyticsGameService.h"
#include "sdk/analytics/game/LevelEventsAnalyticsGame.h"
#include "sdk/analytics/heartbeats/IHeartbeatService.h"
#include "sdk/analytics/purchases/AbstractAnalyticsInAppPurchases.h"
#include "sdk/analytics/purchases/AnalyticsInAppPurchasesService.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "tests/sdk/SdkLogLines.h"
#include "tests/sdk/analytics/AnalyticsTestDoubles.h"

#include <gtest/gtest.h>

namespace {

using namespace quendel;
using sdk_test::Occurrences;
using sdk_test::RecordingAnalytics;
using sdk_test::TestAdActionParams;

/// The domain services over an in-memory device store, with the SDK's container emptied after.
class AnalyticsDomains : public ::testing::Test {
protected:
    // The store is a member and already built when this body runs, so the environment gets the
    // address of a live object.
    AnalyticsDomains() { SdkEnvironment::Set({{}, &store, nullptr}); }
    ~AnalyticsDomains() override {
        // This body runs before the members are destroyed, so the facade and the container are
        // reset while the store still exists.
        CommonEvents::Reset();
        Quendel::Reset();
        SdkEnvironment::Clear();
    }

    pr::LogCapture log;
    pr::MemoryPreferenceStore store;
};

// Fails in one method only; its other sends keep the behaviour of the base class.
class ThrowingAds final : public AbstractAnalyticsAds {
public:
    using AbstractAnalyticsAds::AbstractAnalyticsAds;
    void SendAdClosed(const IAdActionParams&) override { throw std::runtime_error("adapter broke"); }
};

// Asks the service for the count from inside the send, which shows whether the service counts
// before or after it calls its adapters.
class CountReader final : public AbstractAnalyticsAds {
public:
    using AbstractAnalyticsAds::AbstractAnalyticsAds;
    void SendAdFullyWatched(const IAdActionParams& params) override {
        seen.push_back(analyticsAdsService.GetFullViewsCount(params.GetAdType()));
    }
    void SendAdClosed(const IAdActionParams&) override { ++closed; }
    std::vector<int> seen;
    int closed = 0;
};

TEST_F(AnalyticsDomains, FullyWatchedIsCountedBeforeTheAdaptersReadTheCount) {
    AnalyticsAdsService ads;
    RecordingAnalytics analytics;
    auto reader = std::make_shared<CountReader>(ads, analytics);
    ads.AddAnalyticsAds(reader, AdType::Interstitial);
    // Adding the same adapter again for the same type has no further effect: the reader sees one
    // report below and not two.
    ads.AddAnalyticsAds(reader, AdType::Interstitial);
    // Four views are stored already, so the report makes five. The reader must see 5; a 4 would
    // mean that the adapters ran before the count was raised.
    store.SetInt(AnalyticsAdsService::InterstitialVideoCountKey, 4);
    TestAdActionParams inter;
    ads.SendAdFullyWatched(inter);
    TestAdActionParams rewarded;
    rewarded.adType = AdType::RewardedVideo;
    // No adapter is registered for rewarded ads, yet the view is counted, from 0 to 1. The reader
    // belongs to interstitials and is not called.
    ads.SendAdFullyWatched(rewarded);
    EXPECT_EQ(reader->seen, std::vector<int>{5});
    EXPECT_EQ(ads.GetFullViewsCount(AdType::RewardedVideo), 1);
    // There is no counter for banners: the answer is 0, with a line in the log.
    EXPECT_EQ(ads.GetFullViewsCount(AdType::Banner), 0);
    EXPECT_EQ(Occurrences(log, "Counting full AdType(Banner) views not implemented"), 1u);
}

TEST_F(AnalyticsDomains, AThrowingAdapterIsLoggedAndTheOthersStillGetTheReport) {
    AnalyticsAdsService ads;
    RecordingAnalytics analytics;
    auto reader = std::make_shared<CountReader>(ads, analytics);
    // Added ahead of the reader, so that with adapters called in the order added the exception
    // comes before the reader's turn. The reader's count of 1 then shows that the service caught
    // it and went on.
    ads.AddAnalyticsAds(std::make_shared<ThrowingAds>(ads, analytics), AdType::Interstitial);
    ads.AddAnalyticsAds(reader, AdType::Interstitial);
    ads.SendAdClosed(TestAdActionParams{});
    EXPECT_EQ(reader->closed, 1);
    EXPECT_EQ(Occurrences(log, "failed in SendAdClosed: adapter broke"), 1u);
}

// Milestones are fixed counts for each ad type and not simply multiples of five: rewarded ads have
// 5 and 10 but not 15, interstitials have 15 but not 20. A count of 0 gives no event either.
TEST_F(AnalyticsDomains, AttributionMilestonesOfFullyWatchedAds) {
    const std::vector<std::tuple<AdType, int, std::optional<std::string>>> cases{
        {AdType::RewardedVideo, 5, "af_ad_reward5"},
        {AdType::RewardedVideo, 10, "af_ad_reward10"},
        {AdType::RewardedVideo, 15, std::nullopt},
        {AdType::RewardedVideo, 4, std::nullopt},
        {AdType::Interstitial, 15, "af_ad_interstitial15"},
        {AdType::Interstitial, 20, std::nullopt},
        {AdType::Interstitial, 0, std::nullopt}};
    for (const auto& [type, views, expected] : cases)
        EXPECT_EQ(AttributionAnalyticsAds::MilestoneEventName(type, views), expected) << views;
}

/// A game adapter that honours the last reported level, one that ignores it, and the service.
class GameFanOut : public AnalyticsDomains {
protected:
    class Honouring final : public LevelAchievedAnalyticsGame {
    public:
        using LevelAchievedAnalyticsGame::LevelAchievedAnalyticsGame;
    };
    class Ignoring final : public LevelEventsAnalyticsGame {
    public:
        // The name given here appears in the log, as the test with the repeated key shows.
        Ignoring(IAnalyticsGameService& game, IAnalytics& analytics)
            : LevelEventsAnalyticsGame(game, analytics, "Ignoring") {}
    };

    GameFanOut() {
        game.AddAnalyticsGame(std::make_shared<Honouring>(game, honouring));
        game.AddAnalyticsGame(std::make_shared<Ignoring>(game, ignoring));
    }

    // Built after the base fixture has set the environment, so the preference store is already
    // there for it.
    AnalyticsGameService game;
    // One recorder for each adapter, so the same reports can be compared side by side.
    RecordingAnalytics honouring, ignoring;
};

TEST_F(GameFanOut, ALevelCompletedTwiceIsReportedAgainOnlyByAdaptersThatIgnoreTheLastReportedLevel) {
    game.NotifyLevelCompleted(10, "level_10", true, {});
    game.NotifyLevelCompleted(10, "level_10", true, {});
    // A win, the same win again and a loss at the same level. For the honouring adapter level 10
    // is already reported by the second call, so it sends one event; the other adapter sends
    // three.
    game.NotifyLevelCompleted(10, "level_10", false, {});
    EXPECT_EQ(honouring.Names(), std::vector<std::string>{"af_level_achieved10"});
    EXPECT_EQ(ignoring.Names(),
              (std::vector<std::string>{"game_complete_level", "game_complete_level", "game_fail_level"}));
    // The level is written to the preference store and not just held in the service.
    EXPECT_EQ(store.GetInt(AnalyticsGameService::CurrentNotifiedLevelCompletePrefsKey), 10);
}

TEST_F(GameFanOut, AFreshInstallStartsFromZeroAndReportsEveryFifthLevelUpToTwenty) {
    // Twenty-five levels with two reports each give the ignoring adapter 50 events. The run goes
    // on past 20 to show that 25, although a multiple of five, brings the honouring adapter no
    // event.
    for (int level = 1; level <= 25; ++level) {
        game.NotifyLevelStart(level, "", {});
        game.NotifyLevelCompleted(level, "", true, {});
    }
    EXPECT_EQ(honouring.Names(), (std::vector<std::string>{"af_level_achieved5", "af_level_achieved10",
                                                           "af_level_achieved15", "af_level_achieved20"}));
    EXPECT_EQ(ignoring.events.size(), 50u);
    // An empty level id is replaced by the level number as text, here "1" for level 1.
    EXPECT_EQ(ignoring.events[0].json, R"({"level_number":1,"level_id":"1"})");
}

TEST_F(GameFanOut, LevelDataThatRepeatsAnOwnKeyIsLoggedAndTheAdaptersValueKept) {
    // The level_id in the data clashes with the adapter's own: the own value stays and the clash
    // is logged, while moves is still added at the end.
    game.NotifyLevelStart(3, "level_3", JsonMap{{"level_id", "other"}, {"moves", 12}});
    EXPECT_EQ(ignoring.events[0].json, R"({"level_number":3,"level_id":"level_3","moves":12})");
    EXPECT_EQ(Occurrences(log, "Ignoring already contain key level_id"), 1u);
}

/// A purchase adapter over a provider that records.
class PurchaseFanOut : public AnalyticsDomains {
protected:
    PurchaseFanOut() {
        purchases.AddAnalyticsInAppPurchases(std::make_shared<AbstractAnalyticsInAppPurchases>(analytics));
        // Bound in the constructor because the facade looks the service up in the locator. The
        // locator gets a pointer to a member, so the fixture stays the owner.
        Quendel::GetServiceLocator().Bind<IAnalyticsInAppPurchasesService>().FromInstance(&purchases);
    }

    AnalyticsInAppPurchasesService purchases;
    RecordingAnalytics analytics;
};

TEST_F(PurchaseFanOut, CommonEventsWritesPricesWithTwoDecimalsAndTheAdapterSendsThemInOrder) {
    CommonEvents::LogStoreShow();
    CommonEvents::LogPurchaseInit("store", "coins_1", "Coins", "EUR", 2.0f, 1.5f);
    // 2.125 is exact in a float and lies halfway between 2.12 and 2.13; the expected 2.12 is the
    // neighbour with the even last digit.
    CommonEvents::LogPurchaseSuccess("store", "tr-1", "coins_1", "Coins", "Consumable", "EUR", 2.125f, 1.0f);
    CommonEvents::LogPurchaseError("offer", "cancelled", "coins_1", "Coins", "EUR", 2.0f, 1.5f);
    ASSERT_EQ(analytics.events.size(), 4u);
    EXPECT_EQ(analytics.events[0].name, "iap_open_store");
    // An event without properties is recorded with an empty text and not as an empty object.
    EXPECT_EQ(analytics.events[0].json, "");
    EXPECT_EQ(
        analytics.events[1].json,
        R"({"placement":"store","sku":"coins_1","product":"Coins","cur":"EUR","amt_cur":"2.00","amt_usd":"1.50"})");
    EXPECT_EQ(analytics.events[2].json,
              R"({"placement":"store","tr_id":"tr-1","sku":"coins_1","product":"Coins",)"
              R"("cur":"EUR","amt_cur":"2.12","amt_usd":"1.00"})");
    EXPECT_EQ(analytics.events[3].name, "iap_buy_error");
    // The facade's second argument, the reason, ends up under error_text.
    EXPECT_EQ(analytics.events[3].properties.at("error_text"), JsonValue("cancelled"));
}

// Turns each amount or action into one text: a plus for income, a minus for expense, no sign for
// an action. std::to_string writes floats with six decimals, so an income of 5 coins reads
// "+coins5.000000".
class RecordingHeartbeats final : public IHeartbeatService {
public:
    void StartCollecting() override {}
    void AddCurrencyIncome(const std::string& name, float value) override {
        calls.push_back("+" + name + std::to_string(value));
    }
    void AddCurrencyExpense(const std::string& name, float value) override {
        calls.push_back("-" + name + std::to_string(value));
    }
    void AddGameSpecificAction(const std::string& action, int count) override {
        calls.push_back(action + std::to_string(count));
    }
    void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats>) override {}
    std::vector<std::string> calls;
};

TEST_F(AnalyticsDomains, CommonEventsDropsEmptyNamesAndNoPositiveAmounts) {
    RecordingHeartbeats heartbeats;
    Quendel::GetServiceLocator().Bind<IHeartbeatService>().FromInstance(&heartbeats);
    CommonEvents::AddCurrencyIncome("coins", 0);
    CommonEvents::AddCurrencyIncome(" ", 5);
    CommonEvents::AddCurrencyExpense("coins", -1);
    // NaN compares false with every number, so a check that drops amounts at or below zero would
    // let it through; it has to be dropped as not positive.
    CommonEvents::AddCurrencyIncome("coins", std::nanf(""));
    CommonEvents::SetGameSpecificAction("", 3);
    CommonEvents::AddCurrencyIncome("coins", 5);
    CommonEvents::AddCurrencyExpense("lives", 1);
    // A count of 0 is passed on, unlike an amount of 0; the action before it was dropped for its
    // empty name.
    CommonEvents::SetGameSpecificAction("booster", 0);
    EXPECT_EQ(heartbeats.calls, (std::vector<std::string>{"+coins5.000000", "-lives1.000000", "booster0"}));
}

// No service is bound here. Five calls to different methods leave one log line, so the notice is
// shared between the methods.
TEST_F(AnalyticsDomains, CommonEventsWithoutTheModuleDoesNothingAndSaysSoOnce) {
    CommonEvents::NotifyLevelStart(1, "level_1");
    CommonEvents::NotifyLevelCompleted(1, "level_1", true);
    CommonEvents::LogPurchaseInit("store", "coins_1", "Coins", "EUR", 2.0f, 1.5f);
    CommonEvents::AddCurrencyIncome("coins", 5);
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 1.0f; });
    EXPECT_EQ(Occurrences(log, "the analytics module is not installed"), 1u);
}

TEST_F(AnalyticsDomains, ACurrencyNameIsAddedOnceAndTheFirstGetterStays) {
    HeartbeatCurrentValues values;
    Quendel::GetServiceLocator().Bind<HeartbeatCurrentValues>().FromInstance(&values);
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 1.0f; });
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 2.0f; });
    CommonEvents::AddCurrentCurrencyValue("  ", [] { return 3.0f; });
    // The blank name and the null getter are both refused, so coins stays the one entry.
    CommonEvents::AddCurrentCurrencyValue("lives", nullptr);
    ASSERT_EQ(values.Values().size(), 1u);
    // Calling the stored getter tells which one was kept: the first returns 1, the refused one
    // would return 2.
    EXPECT_EQ(values.Values().at("coins")(), 1.0f);
    EXPECT_EQ(Occurrences(log, "the currency coins is already added; the first getter is kept"), 1u);
}

} // namespace
