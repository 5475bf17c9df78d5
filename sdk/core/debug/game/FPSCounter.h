#pragma once

#include "platform/scene/Component.h"

#include <deque>
#include <string>

namespace DebugPanel {

/// The game's frame-rate text: the frames of the last few frames divided by the time they took,
/// shown every few frames. Needs a text on its object.
class FPSCounter final : public pr::Component {
public:
    int framesBufferShort = 5;
    int updateEvery = 3;
    std::string formattedString = "FPS: {value}";

    /// `formattedString` with "{value}" replaced by the rate written as "{0:##}": rounded half away
    /// from zero, and nothing at all for a rate that rounds to 0.
    std::string TextFor(double framesPerSecond) const;
    /// Frames over their summed time; 0 when they took no time.
    double Rate() const;
    /// Adds one frame's time, keeping the last `framesBufferShort`.
    void AddFrame(float seconds);

protected:
    void Update() override;

private:
    std::deque<float> _frameTimes;
    int _frames = 0;
};

} // namespace DebugPanel
