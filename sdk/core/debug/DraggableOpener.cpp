/*
 * Keeps an opener where the user dragged it and calls Open on a plain click. OnEnable restores the
 * saved position, Update pulls the opener back inside its parent, and the drag handlers move it
 * and save the place at the end. _isDrag links them: from OnBeginDrag to OnEndDrag it stops Update
 * from correcting the position and OnPointerClick from opening.
 */
#include "sdk/core/debug/DraggableOpener.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/SdkEnvironment.h"

#include "platform/prefs/IPreferenceStore.h"

#include <algorithm>
#include <cmath>

namespace quendel {

namespace {
pr::RectTransform* RectOf(const pr::Component& component) {
    return dynamic_cast<pr::RectTransform*>(&component.GetGameObject().GetTransform());
}
} // namespace

void DraggableOpener::OnEnable() {
    pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    pr::Vector2 position = _defaultPosition;
    // Both coordinates must be stored; half a pair counts as none.
    if (store.HasKey(_positionXKey) && store.HasKey(_positionYKey))
        position = {store.GetFloat(_positionXKey), store.GetFloat(_positionYKey)};
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) position = _defaultPosition;
    if (pr::RectTransform* rect = RectOf(*this)) {
        rect->SetAnchoredPosition(position);
        rect->SetAsLastSibling();
    }
}

void DraggableOpener::Update() {
    // The parent's size is known only once its canvas has been laid out, and the window may change.
    pr::RectTransform* rect = RectOf(*this);
    if (!rect || _isDrag) return;
    const pr::Vector2 reachable = Reachable(rect->AnchoredPosition());
    // The corrected position is not saved here, so shrinking the window does not overwrite the
    // place the user chose.
    if (reachable != rect->AnchoredPosition()) rect->SetAnchoredPosition(reachable);
}

void DraggableOpener::OnBeginDrag(const pr::PointerEventData&) { _isDrag = true; }

void DraggableOpener::OnDrag(const pr::PointerEventData& eventData) {
    pr::RectTransform* rect = RectOf(*this);
    if (!rect) return;
    // The pointer moves in screen pixels; the canvas may be scaled to the window.
    const auto* parent = dynamic_cast<const pr::RectTransform*>(rect->Parent());
    const float width = parent ? parent->Size().x : 0;
    // With a parent 540 units wide shown 1080 pixels wide, scale is 2 and a 10 pixel move shifts
    // the opener by 5 units; without a usable width the move is applied unscaled.
    const float scale = width > 0 ? parent->WorldRect().width / width : 1;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + eventData.delta * (scale > 0 ? 1 / scale : 1));
}

void DraggableOpener::OnEndDrag(const pr::PointerEventData&) {
    _isDrag = false;
    pr::RectTransform* rect = RectOf(*this);
    if (!rect) return;
    const pr::Vector2 position = Reachable(rect->AnchoredPosition());
    rect->SetAnchoredPosition(position);
    pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    store.SetFloat(_positionXKey, position.x);
    store.SetFloat(_positionYKey, position.y);
}

void DraggableOpener::OnPointerClick(const pr::PointerEventData& eventData) {
    if (_isDrag || !eventData.eligibleForClick) return;
    Open();
}

pr::Vector2 DraggableOpener::Reachable(pr::Vector2 position) const {
    const pr::RectTransform* rect = RectOf(*this);
    const auto* parent = rect ? dynamic_cast<const pr::RectTransform*>(rect->Parent()) : nullptr;
    // std::clamp lets a NaN through, so non-finite values are replaced first.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) position = _defaultPosition;
    if (!parent) return position;
    // Anchored positions are measured from the anchor; keep the centre inside the parent.
    const pr::Vector2 size = parent->Size();
    const pr::Vector2 anchor = rect->AnchorMin();
    // For a 540 by 960 parent and anchor (0, 0), x may run from 0 to 540, so 600 becomes 540; with
    // an anchor of 0.5 the range is -270 to 270.
    const pr::Vector2 low{-anchor.x * size.x, -anchor.y * size.y};
    return {std::clamp(position.x, low.x, low.x + size.x), std::clamp(position.y, low.y, low.y + size.y)};
}

} // namespace quendel
