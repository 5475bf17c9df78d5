#include "platform/loop/ManualPacer.h"

#include "platform/loop/FrameTiming.h"

namespace pr {

int64_t ManualPacer::WaitForNextFrame() {
    _clock.AdvanceTicks(ManualClock::kTicksPerFrame);
    // 5 ticks of 1000 units each give 5000 units, exactly 1/60 s.
    return ManualClock::kTicksPerFrame * (FrameTiming::kUnitsPerSecond / ManualClock::kTicksPerSecond);
}

} // namespace pr
