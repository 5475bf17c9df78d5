/*
 * Adds up unscaled frame times and, once the refresh period is reached, shows the rate of the
 * latest frame alone, not an average over the period.
 */
#include "sdk/core/debug/FpsCounter.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace quendel {

int FpsCounter::FramesPerSecond(float frameSeconds) {
    // A frame of 0.016 s gives 62.5, shown as 62.
    return frameSeconds > 0 ? static_cast<int>(std::floor(1.0f / frameSeconds)) : 0;
}

void FpsCounter::Update() {
    const float frame = pr::Time::UnscaledDeltaTime();
    _sinceShown += frame;
    if (_sinceShown < _refreshRate) return;
    _sinceShown = 0;
    if (pr::Text* text = GetGameObject().GetComponent<pr::Text>())
        text->SetText(std::to_string(FramesPerSecond(frame)));
}

} // namespace quendel
