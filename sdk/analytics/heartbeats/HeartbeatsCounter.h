#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "sdk/analytics/heartbeats/HeartbeatData.h"
#include "sdk/core/SdkEvent.h"

#include <chrono>

namespace pr {
class PointerInput;
}

namespace quendel {

/// Counts the player's touches, swipe distance and play time each frame while enabled, and raises
/// a heartbeat every `Interval` seconds of focused play.
class HeartbeatsCounter final : public pr::Component {
public:
    /// Where touches are read; borrowed, it must outlive the counters (the program's pointer).
    static void SetPointer(const pr::PointerInput* pointer);

    SdkEvent<const HeartbeatData&>& OnHeartbeatReady() { return _onHeartbeatReady; }
    float Interval = 30.0f;
    int TouchCount = 0;
    float MovedDistance = 0, TouchTimeSeconds = 0, NonTouchTimeSeconds = 0, NonGameTimeSeconds = 0;

    /// Timeline, counters and start time back to zero and now.
    void ResetCounters();
    /// One frame of `dt` real seconds (the frame update calls it with the frame's real duration).
    void Tick(float dt);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void CountTouches(float dt);
    HeartbeatData Pack() const;

    SdkEvent<const HeartbeatData&> _onHeartbeatReady{"HeartbeatsCounter.OnHeartbeatReady handler"};
    float _timeline = 0;
    std::chrono::system_clock::time_point _startTime;
    bool _hasFocus = true;
    bool _pauseReported = false;
    bool _wasHeld = false;
    pr::Vector2 _lastPosition{};
};

} // namespace quendel
