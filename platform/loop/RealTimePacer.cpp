/*
 * Sleeps off what is left of the frame interval, measured from the previous frame's start, and
 * reports the time that really passed.
 */
#include "platform/loop/RealTimePacer.h"

#include <chrono>
#include <thread>

namespace pr {

RealTimePacer::RealTimePacer(const IClock& clock, int framesPerSecond) : _clock(clock), _interval(0) {
    SetTargetFrameRate(framesPerSecond);
}

void RealTimePacer::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less means "as fast as possible".
    _interval = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0;
}

int64_t RealTimePacer::WaitForNextFrame() {
    // The first frame has nothing to measure from, so it reports one ideal interval: 5000 units at
    // 60 frames per second, 0 when unlimited.
    if (!_previousStart) {
        _previousStart = _clock.RealtimeSinceStart();
        return FrameTiming::FromSeconds(_interval);
    }
    double now = _clock.RealtimeSinceStart();
    double wait = *_previousStart + _interval - now;
    if (wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        // Read again because a sleep can last longer than asked.
        now = _clock.RealtimeSinceStart();
    }
    double elapsed = now - *_previousStart;
    _previousStart = now;
    return FrameTiming::FromSeconds(elapsed);
}

} // namespace pr
