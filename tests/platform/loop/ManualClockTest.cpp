/*
 * Checks that ManualClock counts whole ticks without drift and that its calendar follows them. The
 * parameterised test drives an Engine through a ManualPacer on that clock and compares the steps
 * and times after many frames. The other tests move the clock directly. A second has 300 ticks, so
 * a frame of 1/60 s is 5 ticks and a fixed step of 0.02 s is 6.
 */
#include "platform/loop/ManualClock.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualPacer.h"
#include "platform/loop/Time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pr {
namespace {

// The steps are the frames times 5/6, rounded down. 7 frames are 35 ticks and give 5 steps; 216001
// frames are 1080005 ticks and give 180000 steps with 5 ticks left.
struct DriftCase {
    int64_t frames;
    int64_t fixedSteps;
};

class ManualClockDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(ManualClockDrift, FramesAndFixedStepsStayInStep) {
    ManualClock clock;
    ManualPacer pacer(clock);
    Engine engine(clock, pacer);
    int64_t steps = 0;
    engine.Hooks().Add(FrameHook::FixedStep, [&steps] { ++steps; });
    engine.RunFrames(GetParam().frames);

    EXPECT_EQ(steps, GetParam().fixedSteps);
    EXPECT_EQ(clock.Ticks(), GetParam().frames * ManualClock::kTicksPerFrame);
    EXPECT_DOUBLE_EQ(Time::GameTime(), GetParam().frames / 60.0);
    EXPECT_DOUBLE_EQ(Time::FixedTime(), GetParam().fixedSteps * 0.02);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), GetParam().frames / 60.0);
    EXPECT_EQ(Time::FrameCount(), GetParam().frames);
    // Fixed time trails the frame by less than one step, however long the run.
    EXPECT_LT(Time::GameTime() - Time::FixedTime(), 0.02);
}

// 60 frames and 50 fixed steps per second; an hour of frames loses not one step.
INSTANTIATE_TEST_SUITE_P(Cases, ManualClockDrift,
                         ::testing::Values(DriftCase{1, 0}, DriftCase{2, 1}, DriftCase{6, 5}, DriftCase{7, 5},
                                           DriftCase{60, 50}, DriftCase{216001, 180000}));

TEST(ManualClock, CalendarMovesWithTheTicks) {
    using namespace std::chrono;
    ManualClock clock(sys_days{2024y / 10 / 27} + 1h);
    // 450 ticks at 300 per second are 1.5 s.
    clock.AdvanceTicks(450);
    EXPECT_EQ(clock.UtcNow(), sys_days{2024y / 10 / 27} + 1h + 1500ms);
    // 0.02 s adds 6 ticks, from 450 to 456.
    clock.AdvanceSeconds(0.02);
    EXPECT_EQ(clock.Ticks(), 456);
    // Setting the calendar leaves the ticks alone, so the time since the start is still 456 / 300
    // s.
    clock.SetUtcNow(sys_days{2025y / 1 / 1});
    EXPECT_EQ(clock.UtcNow(), sys_days{2025y / 1 / 1});
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStart(), 456 / 300.0);
    EXPECT_THROW(clock.AdvanceTicks(-1), std::invalid_argument);
}

TEST(ManualClock, ALongAdvanceKeepsTheCalendarExact) {
    using namespace std::chrono;
    ManualClock clock(sys_days{2024y / 3 / 1});
    // 4e9 s is 1.2e12 ticks: past the range where ticks times 10^7 / 3 fits in 64 bits.
    clock.AdvanceSeconds(4e9);
    // 100 ticks are a third of a second, cut to whole nanoseconds.
    clock.AdvanceTicks(100);
    EXPECT_EQ(clock.UtcNow(), sys_days{2024y / 3 / 1} + seconds(4000000000LL) + nanoseconds(333333333));
    // The new date must hold exactly, in spite of all the ticks already counted.
    clock.SetUtcNow(sys_days{2024y / 3 / 1});
    EXPECT_EQ(clock.UtcNow(), sys_days{2024y / 3 / 1});
}

} // namespace
} // namespace pr
