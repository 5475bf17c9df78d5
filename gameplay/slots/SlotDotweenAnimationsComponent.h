#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/render/MeshRendererComponent.h"

#include <string_view>

/// A slot's tweens: its half-turn with the grid and the pulse of its selected-slot highlight.
class SlotDotweenAnimationsComponent : public pr::Component {
public:
    /// The highlight's material property the pulse writes.
    static constexpr std::string_view BounceValue = "_BounceValue";

    explicit SlotDotweenAnimationsComponent(pr::Ref<pr::MeshRendererComponent> selectedHighlight)
        : _selectedHighlight(std::move(selectedHighlight)) {}

    /// Turns the slot from its local Euler angles to the same with 180 added to x.
    void FlipSlot(float animationTime);
    /// Starts (true) or stops (false) the highlight pulse: 0 to 2 pi and back, endlessly.
    void HighlightAsSelectedSlot(bool isSelected);
    void StopBounceTween();
    void StopFlipTween();
    void Dispose() { StopFlipTween(); }

private:
    pr::Ref<pr::MeshRendererComponent> _selectedHighlight;
    pr::TweenHandle _flipTween;
    pr::TweenHandle _bounceTweener;
};
