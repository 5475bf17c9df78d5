/*
 * Averages the frame rate over a sliding window of frame times and writes it into the text on its
 * object. Every frame adds its time to the window, but the text is renewed on every updateEvery-th
 * frame.
 */
#include "sdk/core/debug/game/FPSCounter.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <numeric>

namespace DebugPanel {

std::string FPSCounter::TextFor(double framesPerSecond) const {
    const double whole = std::round(framesPerSecond);
    // A rate that rounds to zero, such as 0.4, puts nothing in place of the token.
    const std::string value = whole == 0 ? std::string() : std::to_string(static_cast<long long>(whole));
    std::string text = formattedString;
    const std::string token = "{value}";
    // The search goes on behind the inserted value, so replaced text is not scanned again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

double FPSCounter::Rate() const {
    const double total = std::accumulate(_frameTimes.begin(), _frameTimes.end(), 0.0);
    // Frames divided by their total time: 0.01, 0.02 and 0.03 s give 3 / 0.06 = 50. An empty or
    // zero-length window gives 0 instead of a division by zero.
    return total > 0 ? static_cast<double>(_frameTimes.size()) / total : 0;
}

void FPSCounter::AddFrame(float seconds) {
    _frameTimes.push_back(seconds);
    // At least one frame is kept, even when the configured size is zero or negative.
    while (static_cast<int>(_frameTimes.size()) > std::max(framesBufferShort, 1))
        _frameTimes.pop_front();
}

void FPSCounter::Update() {
    AddFrame(pr::Time::UnscaledDeltaTime());
    // The lower bound of 1 avoids a remainder by zero.
    if (++_frames % std::max(updateEvery, 1) != 0) return;
    if (pr::Text* text = GetGameObject().GetComponent<pr::Text>()) text->SetText(TextFor(Rate()));
}

} // namespace DebugPanel
