#pragma once

#include "platform/loop/IFramePacer.h"
#include "platform/loop/ManualClock.h"

namespace pr {

/// Frames of tests and headless runs: each one moves the manual clock by exactly one frame of
/// 1/60 s and never sleeps. The target frame rate does not change that.
class ManualPacer : public IFramePacer {
public:
    explicit ManualPacer(ManualClock& clock) : _clock(clock) {}

    int64_t WaitForNextFrame() override;
    void SetTargetFrameRate(int) override {}

private:
    ManualClock& _clock;
};

} // namespace pr
