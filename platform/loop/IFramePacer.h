#pragma once

#include <cstdint>

namespace pr {

/// Decides when the next frame starts and how much real time it covers.
class IFramePacer {
public:
    virtual ~IFramePacer() = default;
    /// Returns once the next frame may start: the real time since the previous frame, in
    /// FrameTiming units.
    virtual int64_t WaitForNextFrame() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

} // namespace pr
