#pragma once

#include "platform/loop/FrameTiming.h"
#include "platform/loop/IClock.h"
#include "platform/loop/IFramePacer.h"

#include <optional>

namespace pr {

/// Frames of play: sleeps so that frames start no faster than the target rate and reports the real
/// time that passed.
class RealTimePacer : public IFramePacer {
public:
    explicit RealTimePacer(const IClock& clock, int framesPerSecond = FrameTiming::kDefaultTargetFrameRate);

    int64_t WaitForNextFrame() override;
    void SetTargetFrameRate(int framesPerSecond) override;

private:
    const IClock& _clock;
    double _interval;
    std::optional<double> _previousStart;
};

} // namespace pr
