/*
 * Drives the meta-location wallet and building progress through a started economy and compares the
 * result with the text that lands in the save store. Tests put currency in the wallet, open a hold
 * with SpendCurrencyBegin, report fills through OnFilledLocationCost and let go with
 * SpendCurrencyEnd. Wallet and location progress share one saved record, so a single expected
 * string shows both. Callbacks on the coin and wallet events read that record in the middle of a
 * call, which pins the order of saving and notifying.
 */
#include "meta/locations/MetaLocationsService.h"

#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/app/EconomicsApp.h"
#include "economy/coins/CoinsService.h"
#include "economy/progress/ProgressLevelService.h"
#include "meta/locations/MetaCurrencyService.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/analytics/RecordingAnalyticsSender.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace economy_test {
namespace {

class MetaLocationsServiceTest : public EconomyFixture {
protected:
    // Both accessors look the service up on each call, so no test keeps a reference across
    // StopEconomy and StartEconomy.
    MetaCurrencyService& Wallet() { return Service<MetaCurrencyService>(); }
    MetaLocationsService& Meta() { return Service<MetaLocationsService>(); }
    // Builds the whole record as one string, so field order, version and key are compared along
    // with the values. Doubled braces are fmt's escape for a literal brace. A lastSeen of -1 means
    // that no last building has been seen.
    static std::string Record(int currency, int index, int filled, bool spent, int lastSeen) {
        return fmt::format(R"({{"MetaCurrency":{{"Value":{}}},"ActiveLocationIndex":{{"Value":{}}},)"
                           R"("ActiveFilledCost":{{"Value":{}}},"HasSpentCurrencyInMeta":{{"Value":{}}},)"
                           R"("LastSeenBuildingIndexToComplete":{{"Value":{}}},"Version":"1.0",)"
                           R"("SaveKey":"SaveDataMetaLocations"}})",
                           currency, index, filled, spent ? "true" : "false", lastSeen);
    }
    std::string StoredMeta() { return Stored("SaveDataMetaLocations"); }
};

TEST_F(MetaLocationsServiceTest, AWonLevelPaysTheConfiguredRewardWithinTheWalletsBounds) {
    struct Case {
        std::int32_t minLevel, first, increment, wallet, completedLevel, after;
    };
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // The reward is first + increment x (completedLevel - minLevel): the third case gives 2 + 5 x
    // (7 - 3) = 22. A level below minLevel pays nothing, so the second case keeps its 4. A sum
    // below zero ends at 0 (4 - 10), and one past the 32-bit range stays at max; the last case's
    // product alone overflows 32 bits.
    for (const Case& c :
         {Case{1, 1, 0, 0, 1, 1}, Case{3, 1, 0, 4, 2, 4}, Case{3, 2, 5, 0, 7, 22}, Case{1, -10, 0, 4, 1, 0},
          Case{1, 5, 0, max - 2, 9, max}, Case{1, 1, max, 0, max, max}}) {
        EconomicsConfig config = AuthoredConfig();
        config.MetaLocations.MinCompletedLevelNumberToAddCurrencyAfterWin = c.minLevel;
        config.MetaLocations.CurrencyRewardFirstLevel = c.first;
        config.MetaLocations.CurrencyRewardIncrementPerLevel = c.increment;
        ASSERT_TRUE(StartEconomy(config));
        // The save outlives StopEconomy, so each case sets its own starting wallet over what the
        // previous one left.
        Wallet().SetMetaCurrency(c.wallet);
        Wallet().TryAddMetaCurrencyReward(c.completedLevel);
        EXPECT_EQ(Wallet().MetaCurrency(), c.after) << "level " << c.completedLevel << " first " << c.first;
        StopEconomy();
    }
    // Read with the economy stopped, so this is what the last case left in the store.
    EXPECT_EQ(Stored("SaveDataMetaLocations"),
              Record(std::numeric_limits<std::int32_t>::max(), 0, 0, false, -1));
}

TEST_F(MetaLocationsServiceTest, ANegativeSavedWalletReadsAsZero) {
    StoreText("SaveDataMetaLocations", Record(-7, 0, 0, false, -1));
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(Wallet().MetaCurrency(), 0);
    // The corrected 0 is also in the save by now, although the test itself set nothing.
    EXPECT_EQ(StoredMeta(), Record(0, 0, 0, false, -1));
}

TEST_F(MetaLocationsServiceTest, ALastBuildingIsAnnouncedOnceUntilALocationBecomesActive) {
    ASSERT_TRUE(StartEconomy());
    EXPECT_TRUE(Meta().TrySeeLastBuildingToComplete(0));
    EXPECT_FALSE(Meta().TrySeeLastBuildingToComplete(0));
    EXPECT_TRUE(Meta().TrySeeLastBuildingToComplete(2));
    // Activating a location puts the last seen index back to -1, which is why building 0 can be
    // announced again below.
    Meta().SetLocationAsActive(1, 0, true);
    EXPECT_EQ(StoredMeta(), Record(0, 1, 0, false, -1));
    EXPECT_TRUE(Meta().TrySeeLastBuildingToComplete(0));
}

TEST_F(MetaLocationsServiceTest, AnIndexPastTheListIsRefusedAndANegativeOneCountsAsTheFirst) {
    ASSERT_TRUE(StartEconomy());
    Meta().SetLocationAsActive(2, 40, false);
    // Index 3 is one past the last of three locations. The call is dropped whole: the record still
    // holds location 2 with its 40.
    Meta().SetLocationAsActive(3, 0, true);
    EXPECT_EQ(StoredMeta(), Record(0, 2, 40, false, -1));
    // Only the index is raised to 0; the filled cost of 5 is stored as given.
    Meta().SetLocationAsActive(-4, 5, false);
    EXPECT_EQ(StoredMeta(), Record(0, 0, 5, false, -1));
}

TEST_F(MetaLocationsServiceTest, TheBadgeWaitsForTheUnlockLevelAndTheMinimumWallet) {
    EconomicsConfig config = AuthoredConfig();
    config.MetaLocations.MetaUnlocksFromLevelNumber = 5;
    config.MetaLocations.MinCurrencyCountToShowNotificator = 3;
    ASSERT_TRUE(StartEconomy(config));
    Wallet().SetMetaCurrency(6); // the first location costs 2, 4, 4
    std::int32_t count = -1, last = -1;
    EXPECT_FALSE(Meta().CanShowNotificator(count, last));
    Service<ProgressLevelService>().DebugForceSetLevel(5);
    // A wallet of 6 covers 2 + 4, so two buildings can be finished and the last of them is index
    // 1. The third would need 10.
    EXPECT_TRUE(Meta().CanShowNotificator(count, last));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(last, 1);
    // 2 would still pay for the first building, but it is below the minimum of 3. The outputs are
    // reset to 0 and -1 rather than left at the earlier 2 and 1.
    Wallet().SetMetaCurrency(2);
    EXPECT_FALSE(Meta().CanShowNotificator(count, last));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(last, -1);
}

TEST_F(MetaLocationsServiceTest, ABuildingsRewardIsGrantedOnlyAfterTheHoldIsSaved) {
    ASSERT_TRUE(StartEconomy()); // building 1 of the first location (cost 4) gives 50 coins
    Wallet().SetMetaCurrency(8);
    std::string storedWhenGranted;
    // The handler runs at the moment the coins change, so it captures what had been saved by then.
    // A grant made before the save would show here as a record without the 6 filled.
    Service<CoinsService>().EventCoinsUpdated.Add(
        Callback<void(std::int32_t)>([&](std::int32_t) { storedWhenGranted = StoredMeta(); }));
    Meta().SpendCurrencyBegin();
    // Each call carries the amount of that fill, not a running total: 2 + 4 gives the filled cost
    // 6 and leaves 8 - 6 = 2 in the wallet.
    Meta().OnFilledLocationCost(2, 0, true, false);
    Meta().OnFilledLocationCost(4, 1, true, false);
    EXPECT_EQ(Service<CoinsService>().Coins(), 50);
    EXPECT_EQ(storedWhenGranted, Record(2, 0, 6, true, -1));

    // While the reward shows, letting go does not end the hold; the reward's end does.
    Meta().SpendCurrencyEnd();
    EXPECT_TRUE(Meta().IsHolding());
    // Long enough for the reward to finish showing, which closes the hold that SpendCurrencyEnd
    // left open.
    RunSeconds(3.5);
    EXPECT_FALSE(Meta().IsHolding());
    EXPECT_EQ(StoredMeta(), Record(2, 0, 6, true, -1));
}

TEST_F(MetaLocationsServiceTest, AHoldThatEmptiesTheWalletSavesTheFilledCostFirst) {
    ASSERT_TRUE(StartEconomy());
    Wallet().SetMetaCurrency(3);
    std::string storedWhenWalletChanged;
    Wallet().EventMetaCurrencyUpdated.Add(
        Callback<void(std::int32_t)>([&](std::int32_t) { storedWhenWalletChanged = StoredMeta(); }));
    Meta().SpendCurrencyBegin();
    Meta().OnFilledLocationCost(1, 0, false, false);
    Meta().OnFilledLocationCost(2, 0, true, false); // building 0 has no reward
    Meta().SpendCurrencyEnd();
    // The wallet event must find the filled cost of 1 + 2 = 3 already stored, so a listener never
    // sees currency gone without the progress it paid for.
    EXPECT_EQ(storedWhenWalletChanged, Record(0, 0, 3, true, -1));
    EXPECT_EQ(StoredMeta(), Record(0, 0, 3, true, -1));
}

TEST_F(MetaLocationsServiceTest, AHoldReportsItsFirstPressAndTheCompletedLocation) {
    ASSERT_TRUE(StartEconomy());
    std::vector<SentCall> sent;
    Service<AnalyticsWrapperService>().Load(Service<ProgressLevelService>(), Economics().Config(),
                                            std::make_unique<RecordingAnalyticsSender>(sent));
    Wallet().SetMetaCurrency(20);
    // 6 is the cost of buildings 0 and 1 (2 + 4), so the next fill of 4 completes the location at
    // 10.
    Meta().SetLocationAsActive(0, 6, false); // building 2 (cost 4) is left
    Meta().SpendCurrencyBegin();
    Meta().OnFilledLocationCost(4, 2, true, true);
    RunSeconds(3.5); // the last building's reward shows first
    // A second press on the finished location must add no further press_build_button to the list
    // checked below.
    Meta().SpendCurrencyBegin();
    Meta().SpendCurrencyEnd();
    std::vector<std::pair<std::string, JsonValue>> reported;
    // Keeps only the events that carry a location, so other traffic through the wrapper cannot
    // disturb the expected order.
    for (const SentCall& call : sent)
        if (call.Properties.contains("location_id"))
            reported.emplace_back(call.EventName, call.Properties.at("location_id"));
    const JsonValue id("meta_location_harbour");
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, JsonValue>>{{"press_build_button", id},
                                                                        {"location_completed", id}}));
    EXPECT_EQ(StoredMeta(), Record(16, 0, 10, true, -1));
}

TEST_F(MetaLocationsServiceTest, LettingGoWithoutAHoldChangesNothing) {
    ASSERT_TRUE(StartEconomy());
    Wallet().SetMetaCurrency(5);
    Meta().SpendCurrencyBegin();
    Meta().OnFilledLocationCost(2, 0, true, false);
    Meta().SpendCurrencyEnd();
    // The first hold ended with 5 - 2 = 3 left. Emptying the wallet here makes any amount carried
    // over from that hold visible at the end.
    Wallet().SetMetaCurrency(0);
    Meta().SpendCurrencyBegin(); // an empty wallet starts no hold
    Meta().SpendCurrencyEnd();
    EXPECT_EQ(Wallet().MetaCurrency(), 0);
}

} // namespace
} // namespace economy_test
