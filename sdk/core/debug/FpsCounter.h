#pragma once

#include "platform/scene/Component.h"

namespace quendel {

/// The SDK's frame-rate text: every `refreshRate` seconds of unscaled time it shows the whole
/// number of frames a second the last frame took. Needs a text on its object.
class FpsCounter final : public pr::Component {
public:
    /// The first frame already shows a figure.
    explicit FpsCounter(float refreshRate = 1.0f) : _refreshRate(refreshRate), _sinceShown(refreshRate) {}

    /// Whole frames a second for one frame of `frameSeconds`; 0 for a frame that took no time.
    static int FramesPerSecond(float frameSeconds);

protected:
    void Update() override;

private:
    float _refreshRate;
    float _sinceShown;
};

} // namespace quendel
