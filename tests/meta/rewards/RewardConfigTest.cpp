/*
 * Checks what acquiring a reward does to coins, lives and boosters in a started economy, and which
 * analytics events it sends. SetUp swaps in a recording sender, Acquire changes the services, and
 * Earns turns the recorded calls into tuples that can be compared in order. The last test reads a
 * RewardConfig alone and needs no economy.
 */
#include "meta/rewards/RewardConfig.h"

#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/app/EconomicsApp.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/analytics/RecordingAnalyticsSender.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace economy_test {
namespace {

/// The economy with its analytics wrapper's events recorded.
class RewardConfigTest : public EconomyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartEconomy());
        Service<AnalyticsWrapperService>().Load(Service<ProgressLevelService>(), Economics().Config(),
                                                std::make_unique<RecordingAnalyticsSender>(sent));
    }
    // Measures against the fixture's calendar, so the result moves only with the test clock. Gives
    // 0 when no infinite period is set.
    std::int64_t InfinitySecondsLeft() {
        auto end = Service<LivesService>().Timer().TryGetInfinityEndTime();
        if (!end) return 0;
        return std::chrono::duration_cast<std::chrono::seconds>(*end - calendar.Now()).count();
    }
    /// The earns sent, as (currency, placement, value before, amount).
    std::vector<std::tuple<JsonValue, JsonValue, JsonValue, JsonValue>> Earns() const {
        std::vector<std::tuple<JsonValue, JsonValue, JsonValue, JsonValue>> earns;
        // Other events are skipped, and the order of sending is kept because the tests check it.
        for (const SentCall& call : sent) {
            if (call.EventName != "virtual_currency_earn") continue;
            earns.emplace_back(call.Properties.at("name"), call.Properties.at("placement"),
                               call.Properties.at("current_value"), call.Properties.at("value"));
        }
        return earns;
    }
    static std::tuple<JsonValue, JsonValue, JsonValue, JsonValue>
    Earn(const char* currency, std::int32_t before, std::int32_t amount) {
        return {currency, "win_streak_reward", before, amount};
    }

    // A member because the sender made in SetUp records into it and Earns reads it later.
    std::vector<SentCall> sent;
};

TEST_F(RewardConfigTest, AcquireGrantsCoinsThenLivesThenEachBoosterInOrderWithThePlacement) {
    Service<CoinsService>().SetCoins(7);
    RewardConfig reward(50, 3600, {{"shuffle", 2}, {"cut_rope", 1}});
    reward.Acquire("win_streak_reward");

    EXPECT_EQ(Service<CoinsService>().Coins(), 57);
    EXPECT_EQ(InfinitySecondsLeft(), 3600);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("shuffle"), 5);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("cut_rope"), 4);
    // The value before is taken ahead of each grant: coins go 7 to 57 and report 7, boosters start
    // at 3 and report 3. The lives entry carries 1000000 as its amount, not the 3600 seconds.
    EXPECT_EQ(Earns(), (decltype(Earns()){Earn("coins", 7, 50), Earn("lives", 5, 1000000),
                                          Earn("boost_shuffle", 3, 2), Earn("boost_cut_rope", 3, 1)}));
}

TEST_F(RewardConfigTest, NonPositivePartsAndUnknownBoostersGrantNothing) {
    // Covers four ways to grant nothing: zero coins, negative seconds, a booster the economy does
    // not know and a count of zero. None of them may send an earn event either.
    RewardConfig(0, -5, {{"no_such_booster", 3}, {"shuffle", 0}}).Acquire("x");
    EXPECT_EQ(Service<CoinsService>().Coins(), 0);
    EXPECT_FALSE(Service<LivesService>().Timer().IsInfinityActive());
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("shuffle"), 3);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("freeze_time"), 3);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("no_such_booster"), 0);
    EXPECT_TRUE(Earns().empty());
}

TEST_F(RewardConfigTest, InfiniteLivesOfTwoRewardsStack) {
    RewardConfig(0, 60).Acquire("a");
    Clock().AdvanceSeconds(20);
    RewardConfig(0, 60).Acquire("b");
    // 60 - 20 = 40 seconds remain when the second reward arrives, and 40 + 60 = 100. Restarting
    // the period from now would give 60.
    EXPECT_EQ(InfinitySecondsLeft(), 100);
}

// Named apart from the fixture because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(RewardConfig, ReadersGiveTheFirstOfEachKind) {
    std::int32_t value = -1;
    const RewardConfig coins(10, 0);
    EXPECT_TRUE(coins.TryGetCoins(value));
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(coins.TryGetInfinityLives(value));
    // A failed read writes 0 over the earlier 10, so callers do not keep a stale amount.
    EXPECT_EQ(value, 0);
    BoosterCountConfig first;
    EXPECT_FALSE(coins.TryGetFirstBooster(first));
    EXPECT_TRUE(RewardConfig(0, 0, {{"a", 5}, {"b", 1}}).TryGetFirstBooster(first));
    EXPECT_EQ(first, (BoosterCountConfig{"a", 5}));
}

} // namespace
} // namespace economy_test
