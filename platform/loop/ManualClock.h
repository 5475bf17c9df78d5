#pragma once

#include "platform/loop/IClock.h"

#include <chrono>
#include <cstdint>

namespace pr {

/// The clock of tests and headless runs: time moves only when told, in exact ticks of 1/300 s
/// (a frame is 5 ticks, a fixed step 6). It drives the real time and the calendar alike.
class ManualClock : public IClock {
public:
    static constexpr int64_t kTicksPerSecond = 300;
    static constexpr int64_t kTicksPerFrame = 5;
    static constexpr int64_t kTicksPerFixedStep = 6;
    /// 2024-03-01 12:00:00 UTC: a fixed, ordinary day unless a test sets its own.
    static constexpr std::chrono::sys_seconds kDefaultStart{std::chrono::seconds{1709294400}};

    explicit ManualClock(std::chrono::system_clock::time_point start = kDefaultStart) : _start(start) {}

    double RealtimeSinceStart() const override { return static_cast<double>(_ticks) / kTicksPerSecond; }
    std::chrono::system_clock::time_point UtcNow() const override;

    int64_t Ticks() const { return _ticks; }
    void AdvanceTicks(int64_t ticks);
    /// Rounded to whole ticks.
    void AdvanceSeconds(double seconds);
    /// Moves the calendar so that it reads `now` at this moment; real time since start is kept.
    void SetUtcNow(std::chrono::system_clock::time_point now);

private:
    std::chrono::system_clock::time_point _start;
    int64_t _ticks = 0;
};

} // namespace pr
