/*
 * Checks that EconomicsUtility both grants a currency and reports it to analytics. The calls under
 * test take no service, so the economy must be running first; SetUp starts it and replaces the
 * analytics sender with one that records into a list. A test then calls one of the Earn functions
 * and compares the service's new count and the recorded events with what it expects.
 */
#include "economy/app/EconomicsUtility.h"

#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/app/EconomicsApp.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/analytics/RecordingAnalyticsSender.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace economy_test {
namespace {

/// The economy's own wrapper, its events recorded.
class EconomicsUtilityTest : public EconomyFixture {
protected:
    void SetUp() override {
        // Fatal on failure, since the lines below fetch services that exist only in a started
        // economy.
        ASSERT_TRUE(StartEconomy());
        // Level 6 is set here because the expected events built by Earned carry that number and
        // id_level_6.
        Service<ProgressLevelService>().DebugForceSetLevel(6);
        Service<AnalyticsWrapperService>().Load(Service<ProgressLevelService>(), Economics().Config(),
                                                std::make_unique<RecordingAnalyticsSender>(sent));
    }

    // Builds the complete event expected for one grant. Whole calls are compared, so a changed
    // property name or an additional property fails the test.
    static SentCall Earned(std::string currency, std::string placement, std::int32_t before,
                           std::int32_t amount) {
        return {"event",
                "virtual_currency_earn",
                {{"name", std::move(currency)},
                 {"placement", std::move(placement)},
                 {"current_value", before},
                 {"value", amount},
                 {"level_number", 6},
                 {"level_id", "id_level_6"}},
                true,
                true};
    }

    std::vector<SentCall> sent;
};

// The event carries the count before the grant: 10 held and 50 added give a current_value of 10
// while the service holds 60.
TEST_F(EconomicsUtilityTest, CoinsAreGrantedThenReportedWithTheCountBefore) {
    Service<CoinsService>().SetCoins(10);
    EconomicsUtility::EarnCoins(50, "shop_coins_small");
    EXPECT_EQ(Service<CoinsService>().Coins(), 60);
    EXPECT_EQ(sent, (std::vector<SentCall>{Earned("coins", "shop_coins_small", 10, 50)}));
}

// Two of the five starting lives are removed, so current_value is 3. The reported amount is the
// fixed 1000000 and not the 3600 seconds that were granted.
TEST_F(EconomicsUtilityTest, InfiniteLivesReportTheLivesAfterAndTheInfinityAmount) {
    Service<LivesService>().RemoveLives(2);
    EconomicsUtility::EarnLivesInfinity(3600, "win_streak_reward");
    EXPECT_TRUE(Service<LivesService>().Timer().IsInfinityActive());
    EXPECT_EQ(sent, (std::vector<SentCall>{Earned("lives", "win_streak_reward", 3, 1000000)}));
}

// Both known boosters start at 3, giving 3 + 2 = 5 and 3 + 1 = 4. The unknown id between them
// yields neither a count nor an event and does not stop the entry after it.
TEST_F(EconomicsUtilityTest, BoostersAreGrantedAndReportedInListOrderAndUnknownIdsGetNothing) {
    EconomicsUtility::EarnBoosters({{"shuffle", 2}, {"no_such_booster", 4}, {"cut_rope", 1}}, "shop_bundle");
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("shuffle"), 5);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("cut_rope"), 4);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("no_such_booster"), 0);
    EXPECT_EQ(sent, (std::vector<SentCall>{Earned("boost_shuffle", "shop_bundle", 3, 2),
                                           Earned("boost_cut_rope", "shop_bundle", 3, 1)}));

    // The list accumulates over the test, so it is emptied before checking that an empty grant
    // reports nothing.
    sent.clear();
    EconomicsUtility::EarnBoosters({}, "shop_bundle");
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace economy_test
