/*
 * Checks refills and infinite-lives periods by moving a manual clock and comparing the live state
 * or the exact saved record. RunSeconds lets loop passes handle what has become due, while
 * Clock().AdvanceSeconds moves time alone, and a StopEconomy and StartEconomy pair stands for
 * closing and reopening the game. Unless a test sets another time or configuration, the clock
 * starts at 12:00:00+01:00 on 2024-03-30, a refill takes 60 seconds and the maximum is 5 lives;
 * the expected times follow from these.
 */
#include "economy/lives/LivesTimer.h"

#include "economy/lives/LivesService.h"
#include "tests/economy/EconomyFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace economy_test {
namespace {

using std::chrono::seconds;

class LivesTimerTest : public EconomyFixture {
protected:
    LivesService& Lives() { return Service<LivesService>(); }
    LivesTimer& Timer() { return Lives().Timer(); }
    std::string StoredLives() { return Stored("SaveDataLives"); }
    // The time arguments go into the JSON unchanged, so a time has to bring its own quotes while
    // null is passed bare.
    static std::string Record(int lives, std::string_view refill, std::string_view infinityEnd = "null",
                              int applied = 0) {
        return fmt::format(
            R"({{"Lives":{{"Value":{}}},"NextLiveRefillCompleteTime":{{"Value":{}}},)"
            R"("LivesInfinityEndTime":{{"Value":{}}},"LivesInfinityAppliedDurationInSec":{{"Value":{}}},)"
            R"("Version":"1.0","SaveKey":"SaveDataLives"}})",
            lives, refill, infinityEnd, applied);
    }
    // Works back from the time until full, which covers the running refill plus one whole refill
    // for each further missing life. With 2 of 5 lives and 180 s until full, two whole refills are
    // subtracted and 60 s remain. Answers -1 when no refill runs, so a case can state that with
    // the same field.
    std::int64_t SecondsUntilNextRefill() {
        auto full = Timer().TryGetRefillToMaxTimeSpan();
        if (!full) return -1;
        const auto missing = Lives().Config().MaxLivesCount - Lives().Lives() - 1;
        return std::chrono::duration_cast<seconds>(*full).count() -
               missing * Lives().Config().LiveRefillDurationInSec;
    }
};

TEST_F(LivesTimerTest, TakingALifeAtTheMaximumStartsOneRefillThatLaterTakesDoNotMove) {
    ASSERT_TRUE(StartEconomy());
    Lives().RemoveLives(1);
    EXPECT_EQ(StoredLives(), Record(4, R"("2024-03-30T12:01:00+01:00")"));
    // A take that restarted the refill would save 12:01:20 below instead of the unchanged
    // 12:01:00.
    Clock().AdvanceSeconds(20);
    Lives().RemoveLives(1);
    EXPECT_EQ(StoredLives(), Record(3, R"("2024-03-30T12:01:00+01:00")"));
}

TEST_F(LivesTimerTest, ARefillCompletingWhileOpenAddsALifeAndStopsAtTheMaximum) {
    ASSERT_TRUE(StartEconomy());
    Lives().RemoveLives(1);
    // One second more than a refill takes, so a loop pass sees it as due. The count is then full,
    // and no following refill may be left in the record.
    RunSeconds(61);
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_FALSE(Timer().TryGetRefillToMaxTimeSpan().has_value());
    EXPECT_EQ(StoredLives(), Record(5, "null"));
}

struct CatchUpCase {
    std::string name;
    int livesAtClose;
    /// Seconds past the due refill when the game opens again.
    std::int64_t closedPastDue;
    int livesAfter;
    /// Seconds until the next refill after opening; -1 when none runs.
    std::int64_t nextRefillIn;
};

void PrintTo(const CatchUpCase& c, std::ostream* out) { *out << c.name; }

class LivesCatchUp : public LivesTimerTest, public testing::WithParamInterface<CatchUpCase> {};

TEST_P(LivesCatchUp, ClosedGameCatchesUpToTheSecond) {
    const CatchUpCase& c = GetParam();
    ASSERT_TRUE(StartEconomy());
    Lives().RemoveLives(5 - c.livesAtClose);
    StopEconomy();
    // The first 60 s bring the refill started by RemoveLives exactly to its due time; the case's
    // seconds count from there.
    Clock().AdvanceSeconds(60.0 + static_cast<double>(c.closedPastDue));
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(Lives().Lives(), c.livesAfter);
    EXPECT_EQ(SecondsUntilNextRefill(), c.nextRefillIn);
}

// In the second case the due refill gives one life and 130 s give two more, so 1 becomes 4; the 10
// s left over have already run on the next refill, leaving 50. In the third, 1 + 240 / 60 = 5
// lives fill an empty count exactly, so no refill may keep running.
INSTANTIATE_TEST_SUITE_P(Cases, LivesCatchUp,
                         testing::Values(CatchUpCase{"JustDue", 1, 0, 2, 60},
                                         CatchUpCase{"ThreeLivesAndFiftySecondsLeft", 1, 130, 4, 50},
                                         CatchUpCase{"ExactlyEnoughToFill", 0, 240, 5, -1},
                                         CatchUpCase{"FarBeyondFull", 0, 400'000'000, 5, -1},
                                         // Past 3e9 s the manual clock once wrapped back by 2.1e9 s.
                                         CatchUpCase{"ACenturyAndMoreClosed", 2, 4'000'000'000, 5, -1}));

struct SavedRefillCase {
    std::string name;
    std::string refill;
};

void PrintTo(const SavedRefillCase& c, std::ostream* out) { *out << c.name; }

class SavedRefillTime : public LivesTimerTest, public testing::WithParamInterface<SavedRefillCase> {};

TEST_P(SavedRefillTime, FarPastTimeFillsTheLives) {
    StoreText("SaveDataLives", Record(0, GetParam().refill));
    // One-second refills: the lives due since then overflow 32 bits.
    EconomicsConfig config = AuthoredConfig();
    config.Lives.LiveRefillDurationInSec = 1;
    ASSERT_TRUE(StartEconomy(config));
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(StoredLives(), Record(5, "null"));
}

// At one life a second, year one makes about 64 billion lives due and 1970 about 1.7 billion. Both
// must end at 5 with the refill time cleared.
INSTANTIATE_TEST_SUITE_P(Cases, SavedRefillTime,
                         testing::Values(SavedRefillCase{"YearOne", R"("0001-01-01T00:00:00+00:00")"},
                                         SavedRefillCase{"UnixZero", R"("1970-01-01T00:00:00+00:00")"}));

TEST_F(LivesTimerTest, RefillTimeIsSavedWithTheOffsetOfItsOwnInstant) {
    // Berlin moves from +01:00 to +02:00 at 02:00 on 2024-03-31.
    SetBerlinTime("2024-03-31T01:59:30");
    ASSERT_TRUE(StartEconomy());
    Lives().RemoveLives(1);
    // Sixty seconds after 01:59:30+01:00 the local clock has jumped, so the due time reads
    // 03:00:30+02:00. Pairing that local time with the old +01:00 would name an instant one hour
    // too late.
    EXPECT_EQ(StoredLives(), Record(4, R"("2024-03-31T03:00:30+02:00")"));
    StopEconomy();
    // Ends 30 s past the due time, so a saved instant that is an hour late would leave the life
    // missing after the restart.
    Clock().AdvanceSeconds(90);
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(Lives().Lives(), 5);
}

TEST_F(LivesTimerTest, InfinityEndIsSavedAcrossTheDaylightSavingChange) {
    ASSERT_TRUE(StartEconomy());
    Timer().TryApplyInfinity(48 * 3600);
    // The period is 48 elapsed hours, not two calendar days: noon at +01:00 becomes 13:00 at
    // +02:00 because one hour is skipped in between.
    EXPECT_EQ(StoredLives(), Record(5, "null", R"("2024-04-01T13:00:00+02:00")", 48 * 3600));
}

TEST_F(LivesTimerTest, InfinityGrantedTwiceExtendsFromTheFirstEndAndIsReportedOnce) {
    ASSERT_TRUE(StartEconomy());
    Timer().TryApplyInfinity(1800);
    RunSeconds(600);
    // Granted at 12:10 while the first end is 12:30. Extending from that end gives 13:00; starting
    // from now would give 12:40 and lose the 20 minutes still left.
    Timer().TryApplyInfinity(1800);
    ASSERT_TRUE(Timer().TryGetInfinityEndTime().has_value());
    EXPECT_EQ(Timer().TryGetInfinityEndTime()->ToIso8601(), "2024-03-30T13:00:00+01:00");
    // Reaches the end at 13:00 exactly, but the period is closed only by the loop passes that
    // follow.
    Clock().AdvanceSeconds(3000);
    RunSeconds(0.25);
    EXPECT_FALSE(Timer().IsInfinityActive());
    ASSERT_EQ(reports.Reports.size(), 1u);
    // The two grants of 1800 s are reported as one period of 3600 s, hence the 1h in the
    // placement.
    EXPECT_EQ(reports.Reports[0], (RecordingReports::Report{"spend", "lives", "infinite_lives_are_stopped_1h",
                                                            5 + LivesTimer::InfinityReportValue,
                                                            LivesTimer::InfinityReportValue}));
    EXPECT_EQ(StoredLives(), Record(5, "null"));
}

TEST_F(LivesTimerTest, InfinityThatEndedWhileClosedIsReportedAtTheNextStart) {
    ASSERT_TRUE(StartEconomy());
    Timer().TryApplyInfinity(5400);
    StopEconomy();
    Clock().AdvanceSeconds(7200);
    ASSERT_TRUE(StartEconomy());
    EXPECT_FALSE(Timer().IsInfinityActive());
    ASSERT_EQ(reports.Reports.size(), 1u);
    // The length comes from the saved applied duration, since the grant itself was made before the
    // restart: 5400 s gives 1h30m.
    EXPECT_EQ(reports.Reports[0].Placement, "infinite_lives_are_stopped_1h30m");
}

TEST_F(LivesTimerTest, GrantAfterAHeldEndInThePastStartsFromNow) {
    ASSERT_TRUE(StartEconomy());
    Timer().TryApplyInfinity(60);
    // The end has passed but no loop pass has ended the period yet.
    Clock().AdvanceSeconds(3600);
    Timer().TryApplyInfinity(600);
    // The held end is 12:01 and the clock stands at 13:00. Extending the old end would give 12:11,
    // a period already over when granted.
    EXPECT_EQ(Timer().TryGetInfinityEndTime()->ToIso8601(), "2024-03-30T13:10:00+01:00");
}

TEST_F(LivesTimerTest, GrantOfNothingOnlyRestoresTheSavedPeriod) {
    ASSERT_TRUE(StartEconomy());
    // Neither zero nor a negative duration may write an end time or an applied duration to the
    // record.
    Timer().TryApplyInfinity(0);
    Timer().TryApplyInfinity(-30);
    EXPECT_FALSE(Timer().IsInfinityActive());
    EXPECT_EQ(StoredLives(), Record(5, "null"));
}

TEST_F(LivesTimerTest, TimeUntilFullCountsTheRunningRefillAndTheLivesAfterIt) {
    ASSERT_TRUE(StartEconomy());
    Lives().RemoveLives(2);
    Clock().AdvanceSeconds(40);
    auto untilFull = Timer().TryGetRefillToMaxTimeSpan();
    ASSERT_TRUE(untilFull.has_value());
    // The running refill has 20 of its 60 s left, and the second missing life needs a further 60
    // s.
    EXPECT_EQ(std::chrono::duration_cast<seconds>(*untilFull).count(), 80);
}

TEST(LivesTimerDurationParts, LeavesOutEmptyParts) {
    EXPECT_EQ(LivesTimer::DurationParts(5400), "1h30m");
    EXPECT_EQ(LivesTimer::DurationParts(3600), "1h");
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit, so every part appears.
    EXPECT_EQ(LivesTimer::DurationParts(90061), "1d1h1m1s");
    EXPECT_EQ(LivesTimer::DurationParts(45), "45s");
}

} // namespace
} // namespace economy_test
