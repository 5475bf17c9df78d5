#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/GameObject.h"

namespace pr {

/// What the objects above an interface object pass down to it: the product of the canvas groups'
/// alphas, whether pointer hits and interaction are still allowed, and the clip of the masks.
struct UIWalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;

    /// Whether a screen point lies inside the clip (always, when nothing clips).
    bool ClipContains(Vector2 point) const;
};

/// Adds the canvas groups and the mask on `object` to the state its parent passed down.
UIWalkState EnterObject(const GameObject& object, UIWalkState state);
/// The overlap of two rectangles (empty when they do not overlap).
Rect Intersect(const Rect& a, const Rect& b);

/// Visits `object` and its active descendants in drawing order (parent before children, siblings
/// in order), with each one's state. Nothing is allocated.
template <class Visit> void WalkUITree(GameObject& object, const UIWalkState& parentState, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    UIWalkState state = EnterObject(object, parentState);
    visit(object, state);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        WalkUITree(object.GetChild(i), state, visit);
}

} // namespace pr
