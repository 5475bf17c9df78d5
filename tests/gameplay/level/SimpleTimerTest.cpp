/*
 * Checks the level countdown by ticking it directly and logging its tick and completion events,
 * with no engine loop involved.
 */
#include "gameplay/level/SimpleTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TimerLog {
    std::vector<float> ticks;
    int completions = 0;

    explicit TimerLog(SimpleTimer& timer) {
        timer.OnTimerTick().Add([this](float value) { ticks.push_back(value); });
        timer.OnTimerComplete().Add([this] { ++completions; });
    }
};

TEST(SimpleTimer, CountsDownBelowZeroOnItsLastTickAndCompletesOnce) {
    SimpleTimer timer;
    TimerLog log(timer);
    timer.StartTimer(1.0f);
    timer.Tick(0.75f);
    timer.Tick(0.5f);
    timer.Tick(0.5f);
    // Starting reports 1.0 itself, then 1.0 - 0.75 = 0.25 and 0.25 - 0.5 = -0.25. The third tick
    // comes after completion and is ignored.
    EXPECT_EQ(log.ticks, (std::vector<float>{1.0f, 0.25f, -0.25f}));
    EXPECT_EQ(log.completions, 1);
    EXPECT_FLOAT_EQ(timer.CurrentValue(), -0.25f);
}

TEST(SimpleTimer, SettingTheCounterAgainUnpausesAndAllowsAnotherCompletion) {
    SimpleTimer timer;
    TimerLog log(timer);
    timer.StartTimer(0.5f);
    timer.Tick(1.0f);
    timer.Pause(true);
    timer.StartTimer(2.0f);
    EXPECT_FALSE(timer.IsPaused());
    timer.Tick(2.0f);
    // The first completion comes at 0.5 - 1.0 = -0.5, the second at exactly 2.0 - 2.0 = 0.
    EXPECT_EQ(log.completions, 2);
}

TEST(SimpleTimer, APausedTimerIgnoresTicks) {
    SimpleTimer timer;
    timer.StartTimer(1.0f);
    // Attached after the start, so the start's own tick is not logged.
    TimerLog log(timer);
    timer.Pause(true);
    timer.Tick(5.0f);
    EXPECT_TRUE(log.ticks.empty());
    EXPECT_EQ(log.completions, 0);
    EXPECT_FLOAT_EQ(timer.CurrentValue(), 1.0f);
    timer.Pause(false);
    timer.Tick(0.25f);
    EXPECT_FLOAT_EQ(timer.CurrentValue(), 0.75f);
}

} // namespace
