/*
 * Scrolls a content rectangle by shifting its anchored position. A drag yields the offset between
 * two pointer positions, a set position yields one computed offset, and both end in MoveContentBy,
 * which clamps the move and emits the new normalized position if anything moved. The content's
 * corner is read from its local position, so the numbers hold only while the content is a direct
 * child of the viewport.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace pr {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Vector2 ScrollRect::Travel() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return Vector2::Zero();
    Vector3 scale = content->LocalScale();
    // Size leaves out the local scale, so it is multiplied in: a content 300 wide at scale 2 in a
    // 400 wide viewport travels 600 - 400 = 200.
    Vector2 contentSize = Vector2::Scale(content->Size(), {scale.x, scale.y});
    Vector2 viewSize = viewport->Size();
    return {std::max(contentSize.x - viewSize.x, 0.0f), std::max(contentSize.y - viewSize.y, 0.0f)};
}

Vector2 ScrollRect::ContentMinInViewport() const {
    RectTransform* content = _content.Get();
    Rect rect = content->GetRect();
    Vector3 local = content->LocalPosition();
    Vector3 scale = content->LocalScale();
    return {local.x + rect.x * scale.x, local.y + rect.y * scale.y};
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* viewport = Viewport();
    if (!_content || !viewport) return Vector2::Zero();
    Vector2 travel = Travel();
    // The part of the content beyond the viewport's left and bottom edges. With the view starting
    // at 0, the content at -50 and a travel of 200, the position is 0.25.
    Vector2 hidden = viewport->GetRect().Min() - ContentMinInViewport();
    return {travel.x > 0 ? Mathf::Clamp01(hidden.x / travel.x) : 0,
            travel.y > 0 ? Mathf::Clamp01(hidden.y / travel.y) : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* viewport = Viewport();
    if (!_content || !viewport) return;
    Vector2 travel = Travel();
    Vector2 wantedHidden = Vector2::Scale(travel, {Mathf::Clamp01(position.x), Mathf::Clamp01(position.y)});
    Vector2 hidden = viewport->GetRect().Min() - ContentMinInViewport();
    // Hiding more means moving left or down: 50 hidden and 150 wanted gives an offset of -100.
    MoveContentBy(hidden - wantedHidden);
}

void ScrollRect::MoveContentBy(Vector2 viewportDelta) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    // A locked axis only loses its offset; the clamp below still applies to it.
    if (!_horizontal) viewportDelta.x = 0;
    if (!_vertical) viewportDelta.y = 0;
    Rect view = viewport->GetRect();
    Vector2 travel = Travel();
    Vector2 min = ContentMinInViewport() + viewportDelta;
    // Between showing its left / bottom end (min at the view's min) and its right / top end.
    min.x = std::clamp(min.x, view.x - travel.x, view.x);
    float contentHeight = content->Size().y * content->LocalScale().y;
    // A content 100 tall in a view from 0 to 400 gets its lower edge at 300, which puts it at the
    // top. Horizontally, zero travel leaves the left edge as the only allowed place.
    float topAligned = view.y + view.height - contentHeight;
    min.y = travel.y > 0 ? std::clamp(min.y, view.y - travel.y, view.y) : topAligned;
    Vector2 applied = min - ContentMinInViewport();
    if (applied == Vector2::Zero()) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + applied);
    _onValueChanged.Emit(NormalizedPosition());
}

Vector2 ScrollRect::PointerInViewport(Vector2 screenPoint) const {
    RectTransform* viewport = Viewport();
    Vector3 local = viewport->InverseTransformPoint({screenPoint.x, screenPoint.y, viewport->Position().z});
    return {local.x, local.y};
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content || !Viewport()) return;
    _dragging = true;
    // Starting from the press position lets the OnDrag call below apply the distance covered
    // before the drag began.
    _lastPointer = PointerInViewport(eventData.pressPosition);
    OnDrag(eventData);
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!_dragging || !_content || !Viewport()) return;
    Vector2 pointer = PointerInViewport(eventData.position);
    MoveContentBy(pointer - _lastPointer);
    // Stored even when the clamp held the content back, so turning around at an end moves it at
    // once.
    _lastPointer = pointer;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

} // namespace pr
