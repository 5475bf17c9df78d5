/*
 * Exercises the lives counter behind a started economy: how saved and changed counts are limited,
 * when a spend is reported, what infinite lives change and when a level may start. A saved record
 * is stored as raw JSON before StartEconomy, so that the start has it to read, and later changes
 * go through the service itself. The level-start check is a task, so a helper starts it, runs one
 * frame and reads whatever it has answered by then.
 */
#include "economy/lives/LivesService.h"

#include "foundation/messages/MessageExt.h"
#include "foundation/ui/UI.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "tests/economy/EconomyFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace economy_test {
namespace {

// Both parameters are taken by value, so the coroutine frame holds its own share of the answer. A
// check still waiting when the caller has returned can then finish later without writing into a
// dead stack frame.
pr::Task<void> Capture(pr::Task<bool> check, std::shared_ptr<std::optional<bool>> answer) {
    const bool result = co_await std::move(check);
    *answer = result;
}

class LivesServiceTest : public EconomyFixture {
protected:
    /// Starts the level-start check and answers what it gave after one frame, if anything.
    std::optional<bool> CheckLivesOverOneFrame() {
        auto answer = std::make_shared<std::optional<bool>>();
        pr::Forget(Capture(Lives().AsyncCheckLives(), answer));
        RunFrames(1);
        // Empty means the check is still waiting, which the tests must tell apart from a check
        // that finished with false.
        return *answer;
    }
    LivesService& Lives() { return Service<LivesService>(); }
    static std::string RecordWithLives(int lives) {
        // Doubled braces are literal braces to fmt; the one single pair takes the count.
        return fmt::format(
            R"({{"Lives":{{"Value":{}}},"NextLiveRefillCompleteTime":{{"Value":null}},)"
            R"("LivesInfinityEndTime":{{"Value":null}},"LivesInfinityAppliedDurationInSec":{{"Value":0}},)"
            R"("Version":"1.0","SaveKey":"SaveDataLives"}})",
            lives);
    }
};

struct SavedLivesCase {
    std::string name;
    int saved;
    int read;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const SavedLivesCase& c, std::ostream* out) { *out << c.name; }

class SavedLives : public LivesServiceTest, public testing::WithParamInterface<SavedLivesCase> {};

TEST_P(SavedLives, AreReadWithinZeroAndTheMaximum) {
    StoreText("SaveDataLives", RecordWithLives(GetParam().saved));
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(Lives().Lives(), GetParam().read);
}

// A saved -1 reads as a full set of 5, so it must be recognised before negative counts are raised
// to 0, as -4 is. At the other end 9 is cut to the maximum.
INSTANTIATE_TEST_SUITE_P(Cases, SavedLives,
                         testing::Values(SavedLivesCase{"FirstStart", -1, 5}, SavedLivesCase{"Kept", 3, 3},
                                         SavedLivesCase{"AboveMaximum", 9, 5},
                                         SavedLivesCase{"Negative", -4, 0}));

TEST_F(LivesServiceTest, AddsAndTakesWithinTheLimits) {
    ASSERT_TRUE(StartEconomy());
    Lives().RemoveLives(7);
    EXPECT_EQ(Lives().Lives(), 0);
    EXPECT_EQ(Lives().AddLives(3), 0);
    // The return value is the count before the addition: 0 for the first call, 3 for this one. The
    // huge amount checks that the sum is limited to 5 and does not overflow on the way.
    EXPECT_EQ(Lives().AddLives(std::numeric_limits<std::int64_t>::max() / 2), 3);
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_TRUE(Lives().IsMaxCount());
    EXPECT_FALSE(Lives().Timer().TryGetRefillToMaxTimeSpan().has_value());
}

TEST_F(LivesServiceTest, ASpendIsReportedOnlyForLivesTaken) {
    ASSERT_TRUE(StartEconomy());
    Lives().CheckInfinityOrRemoveLives(1, "level_exit");
    Lives().RemoveLives(4);
    Lives().CheckInfinityOrRemoveLives(1, "level_restart");
    // The first call takes a life, 5 to 4, and reports the count before the spend and the amount.
    // RemoveLives empties the rest without a report, and the last call finds nothing to take, so
    // it adds none.
    ASSERT_EQ(reports.Reports.size(), 1u);
    EXPECT_EQ(reports.Reports[0], (RecordingReports::Report{"spend", "lives", "level_exit", 5, 1}));
}

TEST_F(LivesServiceTest, InfiniteLivesTakeAndReportNothing) {
    ASSERT_TRUE(StartEconomy());
    Lives().Timer().TryApplyInfinity(600);
    Lives().CheckInfinityOrRemoveLives(1, "level_exit");
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_TRUE(reports.Reports.empty());
}

TEST_F(LivesServiceTest, LevelMayStartWithALifeOrInfiniteLives) {
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(CheckLivesOverOneFrame(), std::optional<bool>(true));

    Lives().RemoveLives(5);
    // The count stays at 0 here, so only the infinite period can make the answer true.
    Lives().Timer().TryApplyInfinity(60);
    EXPECT_EQ(CheckLivesOverOneFrame(), std::optional<bool>(true));
}

TEST_F(LivesServiceTest, WithoutLivesAndNoOutOfLivesPopupTheCheckAnswersNoAtOnce) {
    ASSERT_TRUE(StartEconomy());
    Lives().RemoveLives(5);
    EXPECT_EQ(CheckLivesOverOneFrame(), std::optional<bool>(false)); // no interface at all
    pr::GameObject::Create("Interface").AddComponent<UI>();
    EXPECT_EQ(CheckLivesOverOneFrame(), std::optional<bool>(false)); // an interface without the popup
    EXPECT_TRUE(log.Contains("\"OutOfLivesPopup\" could not be opened"));
}

TEST_F(LivesServiceTest, FirstActionFlagFollowsTheLevelMessages) {
    EconomicsConfig config = AuthoredConfig();
    config.Lives.IsWaitForFirstActionOnLevel = true;
    ASSERT_TRUE(StartEconomy(config));
    EXPECT_FALSE(Lives().CanRemoveLivesByFirstActionOnLevel());
    MessageExt::DispatchMessage(MessageGamePerformedFirstActionOnLevel{});
    EXPECT_TRUE(Lives().CanRemoveLivesByFirstActionOnLevel());
    MessageExt::DispatchMessage(MessageGameLevelRestartCompleted{});
    EXPECT_FALSE(Lives().CanRemoveLivesByFirstActionOnLevel());
}

} // namespace
} // namespace economy_test
