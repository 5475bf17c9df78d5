/*
 * Checks which calls an analytics wrapper makes on its sender, and with which properties and
 * targets. The fixture starts the real economy, then loads a separate wrapper over its level
 * progress and configuration, with a recording sender in place of the SDK one. A test sets the
 * level, calls the wrapper and compares the recorded list. Most events are rows of one table;
 * further tests cover custom properties and the wrapper the economy registers itself. The last
 * table checks value strings built from ids and needs no economy.
 */
#include "economy/analytics/AnalyticsWrapperService.h"

#include "economy/analytics/AnalyticsValueKey.h"
#include "economy/app/EconomicsApp.h"
#include "economy/progress/ProgressLevelService.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/analytics/RecordingAnalyticsSender.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace economy_test {
namespace {

/// A wrapper of its own over the economy's level progress, sending to a recording sender.
class AnalyticsWrapperServiceTest : public EconomyFixture {
protected:
    // The economy has to run first, since Load is given its progress service and its
    // configuration. If the start fails, the fatal assertion makes GoogleTest skip the test body,
    // so no test uses a wrapper that was not loaded.
    void SetUp() override {
        ASSERT_TRUE(StartEconomy());
        wrapper.Load(Service<ProgressLevelService>(), Economics().Config(),
                     std::make_unique<RecordingAnalyticsSender>(sent));
    }
    void SetLevel(std::int32_t levelNumber) {
        Service<ProgressLevelService>().DebugForceSetLevel(levelNumber);
    }

    // Declared before the wrapper, so it is destroyed after it: the sender given to the wrapper
    // writes into this vector through a reference.
    std::vector<SentCall> sent;
    AnalyticsWrapperService wrapper;
};

// The two trailing flags are Ostrel and AppMetrica, in the order of the fields of SentCall.
SentCall ToBoth(std::string name, JsonMap properties) {
    return {"event", std::move(name), std::move(properties), true, true};
}
SentCall ToAppMetrica(std::string name, JsonMap properties) {
    return {"event", std::move(name), std::move(properties), false, true};
}

struct EventCase {
    std::string name;
    // Progress is set to this level before the call. The reported level can differ:
    // WinCoinsNameTheLevelJustWon sets 8 and expects 7, because the last argument, true, asks for
    // the level before the current one.
    std::int32_t level;
    // Takes the wrapper as an argument because the rows are made without a fixture; the test
    // passes in its own wrapper when it runs.
    std::function<void(AnalyticsWrapperService&)> send;
    // A list, because one call on the wrapper can lead to several on the sender, as a successful
    // purchase does.
    std::vector<SentCall> expected;
};

// GoogleTest finds this through the namespace of EventCase and shows the case name in its
// messages; otherwise it would print the raw bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsEvents : public AnalyticsWrapperServiceTest, public testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsEvents, CarryTheirPropertiesInOrderToTheirTargets) {
    const EventCase& c = GetParam();
    // Must come before the call, as the wrapper takes the level number and id from the progress at
    // the time of the event.
    SetLevel(c.level);
    c.send(wrapper);
    // Comparing whole lists also catches a call too many, a missing one, a changed order or a
    // wrong target.
    EXPECT_EQ(sent, c.expected);
}

const JsonMap Level12{{"level_number", 12}, {"level_id", "id_level_12"}};

// Amounts are 64-bit in the wrapper's calls but are reported within the 32-bit range: 5000000000
// becomes 2147483647 and -5000000000 becomes -2147483648. The latter is written as -2147483647 - 1
// because 2147483648 does not fit an int, so negating it would give a wider type. In the offer
// rows the place is the key of the property and the product id its value, unlike the other events,
// whose keys are fixed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsEvents,
    testing::Values(
        EventCase{"LifeSpentOnLeaving",
                  12,
                  [](auto& w) { w.SpendVirtualCurrency("lives", "level_exit", 3, 1, false); },
                  {ToBoth("virtual_currency_spend", {{"name", "lives"},
                                                     {"placement", "level_exit"},
                                                     {"current_value", 3},
                                                     {"value", 1},
                                                     {"level_number", 12},
                                                     {"level_id", "id_level_12"}})}},
        EventCase{"WinCoinsNameTheLevelJustWon",
                  8,
                  [](auto& w) { w.EarnVirtualCurrency("coins", "level_completed", 40, 10, true); },
                  {ToBoth("virtual_currency_earn", {{"name", "coins"},
                                                    {"placement", "level_completed"},
                                                    {"current_value", 40},
                                                    {"value", 10},
                                                    {"level_number", 7},
                                                    {"level_id", "id_level_7"}})}},
        EventCase{
            "HugeValuesStopAtTheWholeNumberLimits",
            1,
            [](auto& w) { w.EarnVirtualCurrency("coins", "shop_x", 5000000000LL, -5000000000LL, false); },
            {ToBoth("virtual_currency_earn", {{"name", "coins"},
                                              {"placement", "shop_x"},
                                              {"current_value", 2147483647},
                                              {"value", -2147483647 - 1},
                                              {"level_number", 1},
                                              {"level_id", "id_level_1"}})}},
        EventCase{"Restart",
                  12,
                  [](auto& w) { w.GameRestartLevel("lives"); },
                  {ToBoth("game_restart_level",
                          {{"name", "lives"}, {"level_number", 12}, {"level_id", "id_level_12"}})}},
        EventCase{"Leave", 12, [](auto& w) { w.GameLeaveLevel(); }, {ToBoth("game_leave_level", Level12)}},
        EventCase{"MetaEnterHasTheLevelNumberOnly",
                  12,
                  [](auto& w) { w.MetaLocationsEnter(); },
                  {ToBoth("meta_enter", {{"level_number", 12}})}},
        EventCase{"PressBuild",
                  12,
                  [](auto& w) { w.MetaLocationsPressBuild("forest"); },
                  {ToBoth("press_build_button", {{"level_number", 12}, {"location_id", "forest"}})}},
        EventCase{"LocationCompleted",
                  12,
                  [](auto& w) { w.MetaLocationCompleted("forest"); },
                  {ToBoth("location_completed", {{"level_number", 12}, {"location_id", "forest"}})}},
        EventCase{"RewardedAdGoesToAppMetricaOnly",
                  12,
                  [](auto& w) { w.AdsCompleteShowRewarded("out_of_lives"); },
                  {ToAppMetrica("complete_show_rewarded", {{"placement", "out_of_lives"}})}},
        EventCase{"InterstitialGoesToAppMetricaOnly",
                  12,
                  [](auto& w) { w.AdsCompleteShowInterstitial("inter_reward_restart"); },
                  {ToAppMetrica("complete_show_interstitial", {{"placement", "inter_reward_restart"}})}},
        EventCase{"OfferShowIsNamedAfterItsPlace",
                  12,
                  [](auto& w) { w.OfferShow("special_offer_daily_main_screen", "com.pinropes.offer_daily"); },
                  {ToBoth("special_offer_show",
                          {{"special_offer_daily_main_screen", "com.pinropes.offer_daily"}})}},
        EventCase{"OfferPurchased",
                  12,
                  [](auto& w) { w.OfferPurchased("special_offer_entry", "com.pinropes.e"); },
                  {ToBoth("special_offer_purchased", {{"special_offer_entry", "com.pinropes.e"}})}},
        EventCase{"LevelStartGoesToTheSdksLevelReport",
                  12,
                  [](auto& w) { w.GameStartLevel(); },
                  {{"level_start", "", Level12}}},
        EventCase{"Win", 12, [](auto& w) { w.GameCompleteLevel(); }, {{"level_completed", "", Level12}}},
        EventCase{"Loss", 12, [](auto& w) { w.GameFailLevel(); }, {{"level_failed", "", Level12}}},
        EventCase{"PurchaseIsReportedThenNamedToAppMetrica",
                  12,
                  [](auto& w) {
                      // One call gives two records in a set order: the purchase report, where the
                      // recorder keeps the transaction id as the event name, and then a "purchase"
                      // event for AppMetrica alone with the product id.
                      AnalyticsPurchaseSuccess purchase;
                      purchase.TransactionId = "t-1";
                      purchase.ProductId = "com.pinropes.coins_small";
                      w.PurchaseSuccess(purchase);
                  },
                  {{"purchase_success", "t-1", {{"product", "com.pinropes.coins_small"}}},
                   ToAppMetrica("purchase", {{"id_in_app", "com.pinropes.coins_small"}})}},
        EventCase{"StoreShow", 12, [](auto& w) { w.StoreShow(); }, {{"store_show", "", {}}}}));

/// Adds "ab_group" to the events it is made for.
class GroupProvider final : public AnalyticsCustomPropertiesProvider {
public:
    explicit GroupProvider(std::vector<std::string> events) : _events(std::move(events)) {}
    // Leaves the map untouched for an event that is not listed; for a listed one it adds the key,
    // or overwrites it if present.
    void FillWithCustomProperties(std::string_view eventName, JsonMap& properties) const override {
        for (const std::string& event : _events)
            if (event == eventName) properties.insert_or_assign("ab_group", "b");
    }

private:
    std::vector<std::string> _events;
};

TEST_F(AnalyticsWrapperServiceTest, CustomPropertiesFollowTheEventsOwnForTheEventsTheyAreConfiguredFor) {
    SetLevel(4);
    // Configured after the wrapper loaded: it reads the configuration in memory, not a copy.
    Economics().Config().Analytics.CustomPropertiesProviderList.push_back(std::make_shared<GroupProvider>(
        std::vector<std::string>{"game_start_level", "virtual_currency_spend"}));

    // The provider is asked about "game_start_level", although the sender receives this as a level
    // start without an event name. A provider has to be configured with the wrapper's name for the
    // event.
    wrapper.GameStartLevel();
    wrapper.SpendVirtualCurrency("coins", "out_of_lives", 100, 100, false);
    // Not in the provider's list, so it must arrive without "ab_group", even though the event just
    // before it had one.
    wrapper.GameLeaveLevel();

    const JsonMap level4{{"level_number", 4}, {"level_id", "id_level_4"}};
    JsonMap startWithGroup = level4;
    startWithGroup.insert_or_assign("ab_group", "b");
    // Fatal, because the lines below index the list and would read past its end if a call were
    // missing.
    ASSERT_EQ(sent.size(), 3u);
    // Each event got its own properties: what the sender kept is not cleared by the next event.
    EXPECT_EQ(sent[0], (SentCall{"level_start", "", startWithGroup}));
    EXPECT_EQ(sent[1], ToBoth("virtual_currency_spend", {{"name", "coins"},
                                                         {"placement", "out_of_lives"},
                                                         {"current_value", 100},
                                                         {"value", 100},
                                                         {"level_number", 4},
                                                         {"level_id", "id_level_4"},
                                                         {"ab_group", "b"}}));
    EXPECT_EQ(sent[2], ToBoth("game_leave_level", level4));
}

TEST_F(AnalyticsWrapperServiceTest, TheEconomyRegistersItsWrapperAndItSendsNothingWithoutTheSdk) {
    ASSERT_TRUE(IsServiceRegistered<AnalyticsWrapperService>());
    // This is the economy's own wrapper, not the fixture's, so nothing lands in sent. The check is
    // that calls without an SDK log no error. The reference is not used after StopEconomy, which
    // destroys the economy's objects.
    AnalyticsWrapperService& registered = Service<AnalyticsWrapperService>();
    registered.GameStartLevel();
    registered.SpendVirtualCurrency("lives", "level_exit", 3, 1, false);
    registered.PurchaseError({});
    EXPECT_EQ(log.Count(pr::LogLevel::Error), 0u);
    StopEconomy();
    EXPECT_FALSE(IsServiceRegistered<AnalyticsWrapperService>());
}

struct ValueCase {
    std::string name;
    // Already computed when the row is made, so the test itself just compares two strings.
    std::string built;
    std::string expected;
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsValues : public testing::TestWithParam<ValueCase> {};

TEST_P(AnalyticsValues, AreBuiltFromTheirIds) { EXPECT_EQ(GetParam().built, GetParam().expected); }

// A shop value keeps what follows the last dot of the id: nothing if the id ends in a dot, and the
// whole id if it has none. A duration is split into days, hours, minutes and seconds, and parts
// that are zero are left out: 90061 is 86400 + 3600 + 60 + 1 and gives 1d1h1m1s, 86400 gives 1d,
// and 0 leaves the bare prefix with its underscore.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsValues,
    testing::Values(
        ValueCase{"ShopKeepsTheLastOfThreeParts", AnalyticsValueKey::GetShopValue("com.pinropes.coins_small"),
                  "shop_coins_small"},
        ValueCase{"ShopOfAnIdEndingInADot", AnalyticsValueKey::GetShopValue("com.pinropes."), "shop_"},
        ValueCase{"ShopOfAnIdWithoutADot", AnalyticsValueKey::GetShopValue("no_ads"), "shop_no_ads"},
        ValueCase{"BoostOfAnEmptyId", AnalyticsValueKey::GetBoostValue(""), "boost_"},
        ValueCase{"BuyBoost", AnalyticsValueKey::GetBoostPlacementValueBuy("shuffle"), "buy_boost_shuffle"},
        ValueCase{"BuyBoostForAnAd", AnalyticsValueKey::GetBoostPlacementValueBuyPerAds("shuffle"),
                  "buy_boost_shuffle_ads"},
        ValueCase{"UnlockBoost", AnalyticsValueKey::GetBoostPlacementValueUnlock("cut_rope"),
                  "win_unlock_cut_rope"},
        ValueCase{"KeepPlaying", AnalyticsValueKey::GetKeepPlayingValue("time"), "keep_playing_time"},
        ValueCase{"InfinityOfADay", AnalyticsValueKey::GetInfiniteLivesStoppedValue(86400),
                  "infinite_lives_are_stopped_1d"},
        ValueCase{"InfinityOfSeconds", AnalyticsValueKey::GetInfiniteLivesStoppedValue(59),
                  "infinite_lives_are_stopped_59s"},
        ValueCase{"InfinityOfEveryPart", AnalyticsValueKey::GetInfiniteLivesStoppedValue(90061),
                  "infinite_lives_are_stopped_1d1h1m1s"},
        ValueCase{"InfinityOfNothing", AnalyticsValueKey::GetInfiniteLivesStoppedValue(0),
                  "infinite_lives_are_stopped_"}));

} // namespace
} // namespace economy_test
