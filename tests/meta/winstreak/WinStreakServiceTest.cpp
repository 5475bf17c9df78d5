/*
 * Exercises the win-streak event from its milestone arithmetic up to periods that start, end and
 * survive a restart. Won-level messages raise the score of a joined player, milestones passed turn
 * into rewards, and HandleActivation moves the event between its active and inactive periods.
 * Nothing advances by the clock alone: a test moves the clock and then calls Step, which changes
 * at most one period. Joining belongs to a period, so it has to follow the step that opens it.
 */
#include "meta/winstreak/WinStreakService.h"

#include "economy/coins/CoinsService.h"
#include "foundation/messages/MessageExt.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

namespace economy_test {
namespace {

using State = WinStreakActivation::ActivationState;

// Makes one reward entry per amount, holding coins only. The position in the list matters, since
// the number of periods held selects the entry.
MilestoneConfig Milestone(std::int32_t score, std::vector<std::int32_t> coins) {
    MilestoneConfig milestone{score, {}};
    for (std::int32_t amount : coins)
        milestone.RewardList.emplace_back(amount, 0);
    return milestone;
}

/// Milestones 3, 5 and 10 (the first lower bound 1), each paying its own coins per held period.
WinStreakProgressionConfig Ladder() {
    WinStreakProgressionConfig ladder;
    ladder.Milestones = {Milestone(3, {30, 31, 32}), Milestone(5, {50}), Milestone(10, {100})};
    return ladder;
}

class WinStreakServiceTest : public EconomyFixture {
protected:
    // Active periods last 100 seconds and inactive ones 50; the clock jumps in the tests are
    // chosen around these two numbers.
    static EconomicsConfig StreakConfig(WinStreakProgressionConfig ladder = Ladder(), bool enabled = true) {
        EconomicsConfig config = AuthoredConfig();
        config.WinStreak.IsWinStreakFlowEnabled = enabled;
        config.WinStreak.EnableFromLevelNumber = 1;
        config.WinStreak.ActiveStateDurationInSec = 100;
        config.WinStreak.InactiveStateDurationInSec = 50;
        config.WinStreak.ProgressionConfig = std::move(ladder);
        return config;
    }
    WinStreakService& Streak() { return Service<WinStreakService>(); }
    WinStreakProgression& Progression() { return Streak().Progression(); }
    // Runs one activation step and returns its flag. In these tests the flag is true when the step
    // changed the period and false when nothing was due.
    bool Step() {
        bool isShowScreen = false;
        Streak().Activation().HandleActivation(isShowScreen);
        return isShowScreen;
    }
    // Sends the message the game sends for a won level, so the service has to pick it up by
    // itself. Each one adds a single point, and only while the player is joined.
    void Win(int times) {
        for (int i = 0; i < times; ++i)
            MessageExt::DispatchMessage(MessageGameLevelWin{});
    }
    std::int32_t Coins() { return Service<CoinsService>().Coins(); }
    /// Starts the economy in an active period with the player joined.
    void StartJoined(EconomicsConfig config = StreakConfig()) {
        ASSERT_TRUE(StartEconomy(std::move(config)));
        ASSERT_TRUE(Step());
        Streak().Join(true);
    }
};

TEST(WinStreakProgressionConfig, RewardsAreThoseOfTheMilestonesPassedBetweenTwoScores) {
    const WinStreakProgressionConfig ladder = Ladder();
    struct Case {
        std::int32_t from, to;
        std::vector<std::int32_t> coins;
    };
    // A milestone counts when from < score <= to. So 3 to 4 gives nothing, as 3 was already
    // reached, while 9 to 10 includes 10. A falling or unchanged score gives nothing.
    for (const Case& c : {Case{0, 5, {30, 50}}, Case{3, 4, {}}, Case{4, 9, {50}}, Case{9, 10, {100}},
                          Case{7, 3, {}}, Case{10, 10, {}}, Case{-5, 40, {30, 50, 100}}}) {
        std::vector<RewardConfig> rewards;
        ladder.GetAllRewardsBetweenScore(c.from, c.to, 0, rewards);
        std::vector<std::int32_t> coins;
        for (const RewardConfig& reward : rewards) {
            std::int32_t amount = 0;
            reward.TryGetCoins(amount);
            coins.push_back(amount);
        }
        EXPECT_EQ(coins, c.coins) << c.from << " to " << c.to;
    }
    std::vector<RewardConfig> rewards;
    // The held count wraps around the reward list: 4 modulo 3 entries is 1, which selects 31.
    ladder.GetAllRewardsBetweenScore(0, 3, 4, rewards);
    EXPECT_EQ(rewards, (std::vector<RewardConfig>{RewardConfig(31, 0)}));
}

TEST(WinStreakProgressionConfig, EmptyListsGiveNoRewardAndKeepTheScoreAtZero) {
    WinStreakProgressionConfig noMilestones;
    std::vector<RewardConfig> rewards;
    noMilestones.GetAllRewardsBetweenScore(0, 99, 3, rewards);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(noMilestones.ClampScore(7), 0);
    EXPECT_TRUE(noMilestones.GetMilestonesByScore(7).IsLessThanMinMilestone);

    WinStreakProgressionConfig noRewards;
    // These milestones are passed but have empty reward lists, so there is no entry for the held
    // count to wrap onto.
    noRewards.Milestones = {Milestone(2, {}), Milestone(4, {})};
    noRewards.GetAllRewardsBetweenScore(0, 4, 1, rewards);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(WinStreakServiceTest, ScoresClimbBetweenMilestonesAndFallBackToTheLastReached) {
    StartJoined();
    struct Case {
        std::int32_t score, current, total;
        bool canLose;
        std::int32_t afterLoss;
    };
    // Progress is counted from the milestone below: score 4 lies 1 into the 2 points between 3 and
    // 5. On a milestone the finished section is shown full, so 5 reads 2 of 2. A loss drops to the
    // last milestone reached, 7 to 5. Score 1 is the odd one: it falls to 0, yet
    // CanLoseWinStreakProgress says false, because the first lower bound is 1.
    for (const Case& c : {Case{0, 0, 3, false, 0}, Case{1, 1, 3, false, 0}, Case{2, 2, 3, true, 0},
                          Case{3, 3, 3, false, 3}, Case{4, 1, 2, true, 3}, Case{5, 2, 2, false, 5},
                          Case{7, 2, 5, true, 5}, Case{10, 5, 5, false, 10}}) {
        Progression().SetCurrentScore(c.score);
        std::int32_t current = -1, total = -1;
        Progression().GetCurrentProgressBetweenMilestones(current, total);
        EXPECT_EQ(current, c.current) << c.score;
        EXPECT_EQ(total, c.total) << c.score;
        EXPECT_EQ(Progression().CanLoseWinStreakProgress(), c.canLose) << c.score;
        Progression().LoseWinStreakProgress();
        EXPECT_EQ(Progression().CurrentScore(), c.afterLoss) << c.score;
    }
    Progression().SetCurrentScore(10);
    // The last milestone caps the score, so a win at 10 adds nothing.
    Win(1);
    EXPECT_EQ(Progression().CurrentScore(), 10);
    EXPECT_EQ(Progression().BestScore(), 10);
}

TEST_F(WinStreakServiceTest, OnlyAJoinedPlayerInAnActivePeriodIsWarnedOrLosesProgress) {
    StartJoined();
    Win(4);
    EXPECT_TRUE(Progression().CanLoseWinStreakProgress());
    Streak().Join(false);
    EXPECT_FALSE(Progression().CanLoseWinStreakProgress());
    // Without a joined player the loss is ignored and the 4 points stay; the two wins below are
    // ignored in the same way.
    Progression().LoseWinStreakProgress();
    EXPECT_EQ(Progression().CurrentScore(), 4);
    Win(2);
    EXPECT_EQ(Progression().CurrentScore(), 4);
}

TEST_F(WinStreakServiceTest, APeriodThatEndedWhileClosedGrantsItsRewardsWithItsHeldCountAndResets) {
    StartJoined();
    Win(4);
    std::vector<RewardConfig> shown;
    Progression().TryAcquireRewardsAndHandleScore(shown);
    EXPECT_EQ(Coins(), 30); // milestone 3, first period
    Win(2);                 // 6: milestone 5 pending
    StopEconomy();
    // Longer than an active and an inactive period together, yet the event loads as Active and the
    // next step moves it only to Inactive.
    Clock().AdvanceSeconds(500);
    ASSERT_TRUE(StartEconomy(StreakConfig()));
    EXPECT_EQ(Streak().Activation().CurrentActivationState(), State::Active);

    EXPECT_TRUE(Step());
    EXPECT_EQ(Streak().Activation().CurrentActivationState(), State::Inactive);
    EXPECT_EQ(Streak().Activation().HeldOccasionsCount(), 1);
    EXPECT_FALSE(Streak().IsUserJoined());
    // 30 + 50: only milestone 5 is paid now, since the score had been settled at 4 and milestone 3
    // lay below that.
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Progression().CurrentScore(), 0);
    EXPECT_EQ(Progression().LastSeenScore(), 0);
    EXPECT_EQ(Progression().BestScore(), 6);

    // The flow's hand-out shows what the period's end granted, without granting it again.
    shown.clear();
    Progression().TryAcquireRewardsAndHandleScore(shown);
    EXPECT_EQ(shown, (std::vector<RewardConfig>{RewardConfig(50, 0)}));
    EXPECT_EQ(Coins(), 80);
    EXPECT_FALSE(Progression().CanLoseWinStreakProgress());

    // The inactive period runs from that step; the next active one uses the next reward entry.
    Clock().AdvanceSeconds(49);
    EXPECT_FALSE(Step());
    Clock().AdvanceSeconds(2);
    EXPECT_TRUE(Step());
    EXPECT_EQ(Streak().Activation().CurrentActivationState(), State::Active);
    Streak().Join(true);
    Win(3);
    Progression().TryAcquireRewardsAndHandleScore(shown);
    // The score climbed from 0 again with one period held, so milestone 3 pays its second entry,
    // 31.
    EXPECT_EQ(Coins(), 80 + 31);
}

TEST_F(WinStreakServiceTest, APeriodEndedByTheScreensOwnStepIsSettledThereOnce) {
    StartJoined();
    Win(5);
    // One second past the active period.
    Clock().AdvanceSeconds(101);
    EXPECT_TRUE(Step()); // the open screen's step
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Progression().CurrentScore(), 0);
    Clock().AdvanceSeconds(60);
    EXPECT_TRUE(Step()); // the main screen's step starts the next active period
    std::vector<RewardConfig> shown;
    Progression().TryAcquireRewardsAndHandleScore(shown);
    // Both rewards granted at the period's end are still waiting to be shown, even though another
    // period has begun. The coins stay at 80 because showing them pays nothing.
    EXPECT_EQ(shown, (std::vector<RewardConfig>{RewardConfig(30, 0), RewardConfig(50, 0)}));
    EXPECT_EQ(Coins(), 80);
}

TEST_F(WinStreakServiceTest, ADisabledEventStaysWithoutAPeriodAndAStoredOneResumesWhenEnabled) {
    ASSERT_TRUE(StartEconomy(StreakConfig(Ladder(), false)));
    EXPECT_FALSE(Step());
    EXPECT_EQ(Streak().Activation().CurrentActivationState(), State::None);
    pr::Ticks left{};
    EXPECT_FALSE(Streak().TryGetActiveExpireTime(left));
    StopEconomy();

    ASSERT_TRUE(StartEconomy(StreakConfig()));
    EXPECT_TRUE(Step());
    Clock().AdvanceSeconds(40);
    StopEconomy();
    ASSERT_TRUE(StartEconomy(StreakConfig()));
    EXPECT_EQ(Streak().Activation().CurrentActivationState(), State::Active);
    ASSERT_TRUE(Streak().TryGetActiveExpireTime(left));
    // The stored period keeps its start across the restart: 100 - 40 = 60 seconds are left, with
    // no new step taken.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(left).count(), 60);
}

TEST_F(WinStreakServiceTest, AnEmptyLadderCountsNoScoreAndGrantsNothing) {
    StartJoined(StreakConfig(WinStreakProgressionConfig{}));
    Win(3);
    std::vector<RewardConfig> shown;
    Progression().TryAcquireRewardsAndHandleScore(shown);
    Clock().AdvanceSeconds(101);
    // The period still ends on time without milestones; only the score and the rewards stay empty.
    EXPECT_TRUE(Step());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Progression().CurrentScore(), 0);
}

} // namespace
} // namespace economy_test
