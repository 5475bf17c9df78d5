#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

#include <functional>

/// The grid's half-turn: the grid object turns about an axis along world forward.
class GridDotweenAnimationsComponent : public pr::Component {
public:
    /// Turns the grid by 180 degrees about the line through `anchor` along +z over
    /// `animationTime` (in-out sine), then calls `onComplete`.
    void FlipGrid(pr::Vector3 anchor, float animationTime, std::function<void()> onComplete);
    void StopFlipTween();
    void Dispose() { StopFlipTween(); }
    bool IsFlipping() const { return _flipTween.IsActive(); }

private:
    pr::TweenHandle _flipTween;
};
