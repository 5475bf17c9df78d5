/*
 * Derives a rectangle from its anchors, pivot, anchored position and size delta, and writes the
 * resulting place into the transform's local position. The size is not stored: it is worked out on
 * demand from the parent's rectangle, which asks its own parent in turn. Setters therefore store
 * their values first and refresh afterwards, down the subtree wherever the local rectangle may
 * change. World queries go through the transform and so include rotation and scale.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace pr {

namespace {
// Blends each axis by its own fraction, as the pivot's x and y are independent.
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
} // namespace

void RectTransform::SetAnchorMin(Vector2 value) {
    _anchorMin = value;
    RefreshSubtree();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    _anchorMax = value;
    RefreshSubtree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    RefreshSubtree();
}

void RectTransform::SetPivot(Vector2 value) {
    _pivot = value;
    RefreshSubtree();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    _anchoredPosition = value;
    // Children hang off this rectangle's own corners, which do not move in its local space.
    RefreshSelf();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    _sizeDelta = value;
    RefreshSubtree();
}

// With x position 10, size delta 100 and pivot 0.5, the minimum offset is -40 and the maximum 60.
Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moving the minimum from -40 to -20 in that example shrinks the size delta to 80 and shifts
    // the position to 20; the maximum stays 20 + 80 * 0.5 = 60.
    Vector2 change = value - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += Vector2::Scale(change, Vector2::One() - _pivot);
    RefreshSubtree();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 change = value - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vector2::Scale(change, _pivot);
    RefreshSubtree();
}

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                 Vector2 anchoredPosition, Vector2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    RefreshSubtree();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    float pivot = vertical ? _pivot.y : _pivot.x;
    // Position is that of the pivot, hence the pivot's share of the size. With inset 5, size 40
    // and pivot 0.25, the left edge gives 15 and the right edge -35, each leaving a gap of 5. Both
    // anchors meet on the edge, so the size delta is the full size.
    float position = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    if (vertical) {
        _anchorMin.y = _anchorMax.y = anchor;
        _sizeDelta.y = size;
        _anchoredPosition.y = position;
    } else {
        _anchorMin.x = _anchorMax.x = anchor;
        _sizeDelta.x = size;
        _anchoredPosition.x = position;
    }
    RefreshSubtree();
}

void RectTransform::Stretch() {
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _sizeDelta = Vector2::Zero();
    _anchoredPosition = Vector2::Zero();
    RefreshSubtree();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // The anchors' span already supplies part of the size: in a parent 200 wide, anchors 0 and 0.5
    // span 100, so a width of 150 stores a delta of 50. The result holds for the parent's present
    // size; stretched anchors follow later changes.
    Vector2 parentSize = ParentRect().Size();
    if (axis == 0)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    RefreshSubtree();
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 parentSize = ParentRect().Size();
    _sizeDelta = size - Vector2::Scale(parentSize, _anchorMax - _anchorMin);
    RefreshSubtree();
}

Rect RectTransform::ParentRect() const {
    // Ends the climb: under a parent that is not a RectTransform, a default Rect stands in for the
    // parent's rectangle.
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    Vector2 size = Vector2::Scale(ParentRect().Size(), _anchorMax - _anchorMin) + _sizeDelta;
    // A size of 100 by 40 with pivot (0.5, 0) starts at (-50, 0), which puts the pivot on the
    // local origin.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect rect = GetRect();
    Vector2 min = rect.Min(), max = rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
            TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::WorldRect() const {
    auto corners = GetWorldCorners();
    Vector2 min{corners[0].x, corners[0].y}, max = min;
    // Rotation can make any corner the outermost one, so all four are compared.
    for (const Vector3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::MinMax(min, max);
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    // The point has no depth, so it borrows this transform's world z before going into local
    // space.
    Vector3 local = InverseTransformPoint({point.x, point.y, Position().z});
    Rect rect = GetRect();
    // Borders count as inside, so a point on an edge shared by two rectangles hits both.
    return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y &&
           local.y <= rect.y + rect.height;
}

void RectTransform::RefreshSelf() {
    Rect parent = ParentRect();
    // The pivot picks the point between the anchors. In a parent from -100 to 100, anchors 0 and
    // 0.5 with pivot 0.5 blend to 0.25, which is -50; the anchored position is added to that.
    Vector2 reference = parent.Min() + Vector2::Scale(parent.Size(), Lerp(_anchorMin, _anchorMax, _pivot));
    Vector2 position = reference + _anchoredPosition;
    SetLocalPosition({position.x, position.y, LocalPosition().z});
}

void RectTransform::RefreshChildren() {
    // A child that is not a RectTransform is passed over together with everything below it.
    for (size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) child->RefreshSubtree();
}

void RectTransform::RefreshSubtree() {
    RefreshSelf();
    RefreshChildren();
}

} // namespace pr
