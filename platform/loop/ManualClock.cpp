#include "platform/loop/ManualClock.h"

#include <cmath>
#include <stdexcept>

namespace pr {

namespace {
std::chrono::system_clock::duration TicksToDuration(int64_t ticks) {
    // Whole seconds apart from the rest: casting all the ticks at once multiplies them by 10^7 / 3
    // first, which passes the 64-bit range beyond about 3e9 s and wraps the clock by -2.1e9 s.
    using Tick = std::chrono::duration<int64_t, std::ratio<1, ManualClock::kTicksPerSecond>>;
    const int64_t wholeSeconds = ticks / ManualClock::kTicksPerSecond;
    const Tick rest{ticks % ManualClock::kTicksPerSecond};
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
               std::chrono::seconds(wholeSeconds)) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(rest);
}
} // namespace

std::chrono::system_clock::time_point ManualClock::UtcNow() const { return _start + TicksToDuration(_ticks); }

void ManualClock::AdvanceTicks(int64_t ticks) {
    if (ticks < 0) throw std::invalid_argument("a clock never goes back");
    _ticks += ticks;
}

void ManualClock::AdvanceSeconds(double seconds) {
    AdvanceTicks(static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)));
}

void ManualClock::SetUtcNow(std::chrono::system_clock::time_point now) {
    _start = now - TicksToDuration(_ticks);
}

} // namespace pr
