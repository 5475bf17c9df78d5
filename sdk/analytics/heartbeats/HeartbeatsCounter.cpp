/*
 * Sorts each frame's time into non-game, touch or non-touch seconds and raises a heartbeat when
 * the focused time reaches Interval. Update feeds Tick, which leaves the timeline alone for
 * unfocused frames, and Pack turns the counters into a rounded snapshot before they are reset.
 */
#include "sdk/analytics/heartbeats/HeartbeatsCounter.h"

#include "foundation/utilities/numbers/BasicUtility.h"
#include "platform/input/PointerInput.h"
#include "platform/loop/Time.h"
#include "sdk/analytics/user/AbstractUserAnalytics.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/utilities/ScreenOrientationService.h"

#include <algorithm>
#include <cmath>

namespace quendel {

namespace {
// One pointer shared by all counters. While it is null, focused time counts as non-touch time.
const pr::PointerInput*& Pointer() {
    static const pr::PointerInput* pointer = nullptr;
    return pointer;
}
} // namespace

void HeartbeatsCounter::SetPointer(const pr::PointerInput* pointer) { Pointer() = pointer; }

void HeartbeatsCounter::Awake() { ResetCounters(); }

void HeartbeatsCounter::Update() { Tick(pr::Time::UnscaledDeltaTime()); }

void HeartbeatsCounter::OnApplicationFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    // Remembered until the next Tick, so a focus loss and return between two frames still books
    // that frame, which may span the whole pause, as non-game time.
    if (!hasFocus) _pauseReported = true;
}

// Leaves _wasHeld and _lastPosition alone, so a touch held across a heartbeat is not counted
// again.
void HeartbeatsCounter::ResetCounters() {
    _timeline = 0;
    _startTime = AnalyticsUtcNow();
    TouchCount = 0;
    MovedDistance = TouchTimeSeconds = NonTouchTimeSeconds = NonGameTimeSeconds = 0;
}

void HeartbeatsCounter::Tick(float dt) {
    if (_pauseReported || !_hasFocus) {
        NonGameTimeSeconds += dt;
        _pauseReported = false;
        return;
    }
    _timeline += dt;
    CountTouches(dt);
    if (_timeline < Interval) return;
    // Packed before the event, because the service's handler resets this counter.
    const HeartbeatData data = Pack();
    _onHeartbeatReady.Invoke(data);
    ResetCounters();
}

void HeartbeatsCounter::CountTouches(float dt) {
    const pr::PointerInput* pointer = Pointer();
    const bool held = pointer && pointer->TouchCount() > 0;
    if (!held) {
        NonTouchTimeSeconds += dt;
        _wasHeld = false;
        return;
    }
    TouchTimeSeconds += dt;
    const pr::Vector2 position = pointer->Position();
    // Starts a new touch without adding distance, so the jump from the last touch's position is
    // not taken for a swipe.
    if (pointer->IsDown() || !_wasHeld) {
        ++TouchCount;
    } else if (position != _lastPosition) {
        pr::Vector2 screen{1, 1};
        if (auto* service = Quendel::GetServiceLocator().Resolve<IScreenOrientationService>())
            screen = service->ScreenSize();
        // On a screen 1080 wide, a move of 540 adds 0.5. The floor of 1 avoids division by zero.
        const float dx = (position.x - _lastPosition.x) / std::max(1.0f, screen.x);
        const float dy = (position.y - _lastPosition.y) / std::max(1.0f, screen.y);
        MovedDistance += std::sqrt(dx * dx + dy * dy);
    }
    _wasHeld = true;
    _lastPosition = position;
}

HeartbeatData HeartbeatsCounter::Pack() const {
    HeartbeatData data;
    data.distance = BasicUtility::RoundToDecimal(MovedDistance, 2);
    data.touchCount = TouchCount;
    data.touchTime = BasicUtility::RoundToDecimal(TouchTimeSeconds, 1);
    data.nonTouchTime = BasicUtility::RoundToDecimal(NonTouchTimeSeconds, 1);
    data.nonGameTime = BasicUtility::RoundToDecimal(NonGameTimeSeconds, 1);
    // Wall-clock time since the last reset, so it also spans time out of focus.
    const std::chrono::duration<double> all = AnalyticsUtcNow() - _startTime;
    data.allTime = BasicUtility::RoundToDecimal(all.count(), 1);
    return data;
}

} // namespace quendel
