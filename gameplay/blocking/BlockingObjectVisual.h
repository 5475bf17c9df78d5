#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/render/AnimatorComponent.h"

/// The blocker model over a marked slot or pin: its animator shows closed, half-open and open.
class BlockingObjectVisual : public pr::Component {
public:
    explicit BlockingObjectVisual(pr::Ref<pr::AnimatorComponent> animator) : _animator(std::move(animator)) {}

    /// Plays "Semi_Open", "Full_Close", "Semi_Open_To_Full_Open" or "Full_Open" at once.
    void SetVisualState(bool isBlocked, bool playHalfCloseAnimation);
    /// Shows or hides the animator's object.
    void SetActive(bool isActive);
    /// Destroys its object.
    void Dispose();

private:
    pr::Ref<pr::AnimatorComponent> _animator;
};
