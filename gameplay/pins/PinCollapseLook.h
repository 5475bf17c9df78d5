#pragma once

#include "gameplay/pins/PinDotweenAnimationsComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

/// Keeps a leaving pin's figures facing the camera. The collapse turns the pin's body over about
/// a level axis; the board draws flat figures, which seen edge-on would thin to slivers and,
/// turned over, lie upside down under the pin they fly into. While the collapse is held, every
/// child of the pin that draws something turns about the vertical by as much as the body has
/// tipped, so the pin spins round whole as it flies; once the collapse is stopped they follow
/// the body again.
class PinCollapseLook : public pr::Component {
public:
    /// `animations` is the pin's own tween component, on the same object.
    explicit PinCollapseLook(pr::Ref<PinDotweenAnimationsComponent> animations)
        : _animations(std::move(animations)) {}

    /// The rotation the drawn parts take for a body at `body` that started its collapse at
    /// `start` and turns to `side`.
    static pr::Quaternion UprightOf(const pr::Quaternion& body, const pr::Quaternion& start, float side);

protected:
    /// After the fixed steps and updates of the frame, before it is drawn.
    void LateUpdate() override;

private:
    template <class Visit> void ForEachDrawnPart(Visit visit);
    void KeepLocalRotations();
    void RestoreLocalRotations();
    void TurnDrawnParts(const pr::Quaternion& rotation);

    pr::Ref<PinDotweenAnimationsComponent> _animations;
    bool _holding = false;
    /// The drawn parts' own turns within the pin, kept while the collapse turns them.
    std::vector<pr::Quaternion> _localRotations;
};
