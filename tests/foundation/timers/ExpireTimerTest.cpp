/*
 * Checks a timer that keeps its end in a reactive date-time property and calls back once that end
 * is reached. Two clocks are involved: the device calendar answers whether the timer is in
 * progress, while the pending check follows elapsed engine time. Tests set an end, advance time
 * with RunSeconds and look at the completion times collected by the callback.
 */
#include "foundation/timers/ExpireTimer.h"

#include "platform/datetime/Calendar.h"
#include "platform/loop/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

/// The device's local clock over the test's manual clock.
class CalendarDateTimeService final : public IDateTimeService {
public:
    // Keeps a reference, so the calendar must outlive this service; the fixture declares it first
    // for that reason.
    explicit CalendarDateTimeService(const pr::Calendar& calendar) : _calendar(calendar) {}
    pr::DateTime Now() const override { return _calendar.Now(); }
    pr::DateTime Today() const override { return _calendar.Today(); }

private:
    const pr::Calendar& _calendar;
};

class ExpireTimerTest : public pr::test::EngineFixture {
protected:
    // Timers made here share the fixture's endTime, so setting or clearing it through one is
    // visible to the others.
    ExpireTimer MakeTimer(std::int32_t durationInSec = 10) {
        return ExpireTimer(endTime, clockService, durationInSec, Callback<void()>([this] {
                               completions.push_back(pr::Time::RealtimeSinceStartup());
                           }));
    }
    double Now() const { return pr::Time::RealtimeSinceStartup(); }

    pr::Calendar calendar{Clock(), "Europe/Berlin"};
    CalendarDateTimeService clockService{calendar};
    ReactivePropertyDateTimeNullable endTime;
    std::vector<double> completions;
};

TEST_F(ExpireTimerTest, CallbackFiresOnceWithinACheckIntervalAfterTheEnd) {
    ExpireTimer timer = MakeTimer(10);
    const double start = Now();
    timer.SetupEndTime(false);
    EXPECT_TRUE(timer.IsTimerInProgress());
    EXPECT_EQ(timer.GetDurationUntilEnd(), pr::Ticks(10s));

    RunSeconds(9.9);
    EXPECT_TRUE(completions.empty());
    // Brings the total to 10.4 s, which leaves 0.4 s after the end for the periodic check to
    // notice it.
    RunSeconds(0.5);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_GE(completions[0] - start, 10.0);
    // The callback may be late by one check interval and a sixtieth of a second; 1e-9 absorbs
    // floating-point rounding.
    EXPECT_LE(completions[0] - start, 10.0 + ExpireTimer::CheckIntervalInSec + 1.0 / 60 + 1e-9);
    EXPECT_TRUE(timer.HasActualEndTime());
    EXPECT_FALSE(timer.IsTimerInProgress());
    // Once the end has passed, the remaining time is zero, not negative, though the end itself
    // stays set.
    EXPECT_EQ(timer.GetDurationUntilEnd(), pr::Ticks(0));
    RunSeconds(5);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ExpireTimerTest, EndSetToNowSchedulesNothing) {
    ExpireTimer timer = MakeTimer(10);
    // With true the end is the current moment, not ten seconds ahead. It counts as already
    // reached, so no callback follows.
    timer.SetupEndTime(true);
    EXPECT_EQ(timer.GetEndTime(), calendar.Now());
    EXPECT_TRUE(timer.HasActualEndTime());
    EXPECT_FALSE(timer.IsTimerInProgress());
    RunSeconds(20);
    EXPECT_TRUE(completions.empty());
}

TEST_F(ExpireTimerTest, SavedEndTimeAheadIsFollowedFromCreationAndOneInThePastIsNot) {
    endTime.SetValue(calendar.Now() + 30s);
    {
        // No SetupEndTime call is needed: the constructor picks up the saved end. The callback
        // comes after 30 s, so the default duration of 10 s plays no part.
        ExpireTimer timer = MakeTimer();
        RunSeconds(29.5);
        EXPECT_TRUE(completions.empty());
        RunSeconds(1);
        EXPECT_EQ(completions.size(), 1u);
    }
    endTime.SetValue(calendar.Now() - 1s);
    // The first timer is gone by now, so a second completion could come only from this one.
    ExpireTimer late = MakeTimer();
    RunSeconds(5);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_TRUE(late.HasActualEndTime());
}

TEST_F(ExpireTimerTest, ResetAndDisposeStopThePendingCheck) {
    ExpireTimer reset = MakeTimer(5);
    reset.SetupEndTime(false);
    RunSeconds(2);
    reset.ResetEndTime();
    EXPECT_FALSE(endTime.Value().has_value());
    // Without an end the getter returns the earliest date instead of failing.
    EXPECT_EQ(reset.GetEndTime().ToIso8601(), "0001-01-01T00:00:00+00:00");

    // A property of its own keeps this timer apart from the end that was just cleared.
    ReactivePropertyDateTimeNullable otherEnd;
    ExpireTimer disposed(otherEnd, clockService, 5,
                         Callback<void()>([this] { completions.push_back(Now()); }));
    disposed.SetupEndTime(false);
    disposed.Dispose();
    EXPECT_TRUE(disposed.IsTimerInProgress()) << "the end time stays";
    RunSeconds(10);
    EXPECT_TRUE(completions.empty());
}

TEST_F(ExpireTimerTest, EachSchedulingReplacesThePreviousCheck) {
    ExpireTimer timer = MakeTimer(4);
    timer.SetupEndTime(false);
    RunSeconds(3);
    // Set at 3 s, the new end is 7 s instead of 4 s. Nothing has fired at 6 s, and one callback
    // has come by 7.5 s.
    timer.SetupEndTime(false);
    RunSeconds(3);
    EXPECT_TRUE(completions.empty()) << "the first end was replaced";
    RunSeconds(1.5);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ExpireTimerTest, MovingTheDeviceClockDoesNotMoveTheTarget) {
    ExpireTimer timer = MakeTimer(10);
    timer.SetupEndTime(false);
    RunSeconds(1);
    // The jump puts the calendar past the end, so the timer is no longer in progress. The callback
    // still waits for ten elapsed seconds: none at 9 s, one by 10.5 s.
    Clock().SetUtcNow(Clock().UtcNow() + 1h);
    EXPECT_FALSE(timer.IsTimerInProgress());
    RunSeconds(8);
    EXPECT_TRUE(completions.empty());
    RunSeconds(1.5);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ExpireTimerTest, TimerWithoutCallbackEndsSilently) {
    // The callback may be left out, and the check must then finish without calling anything.
    ExpireTimer timer(endTime, clockService, 1);
    timer.SetupEndTime(false);
    RunSeconds(2);
    EXPECT_FALSE(timer.IsTimerInProgress());
}

} // namespace
