#include "meta/rewards/RewardConfig.h"

#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace economy_test {
namespace {

using Report = RecordingReports::Report;

class RewardConfigTest : public EconomyFixture {
protected:
    void SetUp() override { ASSERT_TRUE(StartEconomy()); }
    std::int64_t InfinitySecondsLeft() {
        auto end = Service<LivesService>().Timer().TryGetInfinityEndTime();
        if (!end) return 0;
        return std::chrono::duration_cast<std::chrono::seconds>(*end - calendar.Now()).count();
    }
};

TEST_F(RewardConfigTest, AcquireGrantsCoinsThenLivesThenEachBoosterInOrderWithThePlacement) {
    Service<CoinsService>().SetCoins(7);
    reports.Reports.clear();
    RewardConfig reward(50, 3600, {{"shuffle", 2}, {"cut_rope", 1}});
    reward.Acquire("win_streak_reward");

    EXPECT_EQ(Service<CoinsService>().Coins(), 57);
    EXPECT_EQ(InfinitySecondsLeft(), 3600);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("shuffle"), 5);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("cut_rope"), 4);
    const std::vector<Report> expected{{"earn", "coins", "win_streak_reward", 7, 50},
                                       {"earn", "lives", "win_streak_reward", 5, 1000000},
                                       {"earn", "boost_shuffle", "win_streak_reward", 3, 2},
                                       {"earn", "boost_cut_rope", "win_streak_reward", 3, 1}};
    EXPECT_EQ(reports.Reports, expected);
}

TEST_F(RewardConfigTest, NonPositivePartsAndUnknownBoostersGrantNothing) {
    reports.Reports.clear();
    RewardConfig(0, -5, {{"no_such_booster", 3}, {"shuffle", 0}, {"freeze_time", -2}}).Acquire("x");
    EXPECT_EQ(Service<CoinsService>().Coins(), 0);
    EXPECT_FALSE(Service<LivesService>().Timer().IsInfinityActive());
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("shuffle"), 3);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("freeze_time"), 3);
    EXPECT_EQ(Service<BoostersService>().GetBoosterCount("no_such_booster"), 0);
    EXPECT_TRUE(reports.Reports.empty());
}

TEST_F(RewardConfigTest, InfiniteLivesOfTwoRewardsStack) {
    RewardConfig(0, 60).Acquire("a");
    Clock().AdvanceSeconds(20);
    RewardConfig(0, 60).Acquire("b");
    EXPECT_EQ(InfinitySecondsLeft(), 100);
}

TEST(RewardConfig, ReadersGiveTheFirstOfEachKind) {
    std::int32_t value = -1;
    const RewardConfig coins(10, 0);
    EXPECT_TRUE(coins.TryGetCoins(value));
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(coins.TryGetInfinityLives(value));
    EXPECT_EQ(value, 0);
    BoosterCountConfig first;
    EXPECT_FALSE(coins.TryGetFirstBooster(first));
    EXPECT_TRUE(RewardConfig(0, 0, {{"a", 5}, {"b", 1}}).TryGetFirstBooster(first));
    EXPECT_EQ(first, (BoosterCountConfig{"a", 5}));
}

} // namespace
} // namespace economy_test
