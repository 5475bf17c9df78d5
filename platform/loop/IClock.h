#pragma once

#include <chrono>

namespace pr {

/// The source of time for the frame loop and the calendar: the real clock for play, a manual clock
/// for tests and headless runs.
class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds since the clock started; never goes back.
    virtual double RealtimeSinceStart() const = 0;
    /// The current instant of the calendar (UTC).
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

} // namespace pr
