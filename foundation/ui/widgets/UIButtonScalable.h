#pragma once

#include "foundation/ui/widgets/UIButtonDelayedClick.h"
#include "platform/tween/TweenHandle.h"

/// The game's button: shrinks while pressed and springs back on release; the click follows the
/// spring.
class UIButtonScalable : public UIButtonDelayedClick {
public:
    void SetMinScale(float scale) { _minScale = scale; }
    float MinScale() const { return _minScale; }
    /// Seconds of each of the two animations.
    void SetDuration(float seconds) { _duration = seconds; }
    float Duration() const { return _duration; }

protected:
    void DoPointerDown() override;
    void DoPointerUp() override;

private:
    float _minScale = 0.9f;
    float _duration = 0.15f;
    pr::TweenHandle _pressTween;
    pr::TweenHandle _releaseTween;
};
