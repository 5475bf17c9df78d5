/*
 * Resizes, places and compares rectangles through their pivot, offsets and corners. Resizing moves
 * the two offsets, while the corner setters compute a local position from the current size and
 * pivot. Those setters keep no link to the corner afterwards, so set pivot and size first and
 * place the corner last. The overlap tests reduce each rectangle to a bottom-left point and a size
 * and share one box comparison.
 */
#include "foundation/utilities/layout/RectTransformExtensions.h"

#include "platform/ui/RectTransform.h"

namespace {
// The comparisons are strict, so boxes that merely touch do not overlap: with a from 0 to 2 and b
// starting at 2, the test 2 < 2 fails.
bool BoxesOverlap(pr::Vector2 a, pr::Vector2 sizeA, pr::Vector2 b, pr::Vector2 sizeB) {
    return b.x < a.x + sizeA.x && b.x + sizeB.x > a.x && b.y + sizeB.y > a.y && b.y < a.y + sizeA.y;
}

// Relies on corner 0 being the bottom-left one; z is dropped.
pr::Vector2 BottomLeft(const pr::RectTransform& t) {
    const pr::Vector3 corner = t.GetWorldCorners()[0];
    return {corner.x, corner.y};
}

void SetLocalXY(pr::RectTransform& t, float x, float y) { t.SetLocalPosition({x, y, t.LocalPosition().z}); }
} // namespace

void RectTransformExtensions::ResetToDefaultScale(pr::RectTransform& t) {
    t.SetLocalScale(pr::Vector3::One());
}

void RectTransformExtensions::SetPivotAndAnchors(pr::RectTransform& t, pr::Vector2 position) {
    t.SetPivot(position);
    t.SetAnchors(position, position);
}

pr::Vector2 RectTransformExtensions::GetSize(const pr::RectTransform& t) { return t.GetRect().Size(); }

float RectTransformExtensions::GetWidth(const pr::RectTransform& t) { return GetSize(t).x; }

float RectTransformExtensions::GetHeight(const pr::RectTransform& t) { return GetSize(t).y; }

void RectTransformExtensions::SetSize(pr::RectTransform& t, pr::Vector2 newSize) {
    // The change is split between the edges by the pivot. Going from width 100 to 140 with pivot x
    // 0.25 moves the left edge out by 10 and the right edge by 30, which together make the 40. A
    // smaller size gives a negative delta and pulls both edges in.
    const pr::Vector2 delta = newSize - GetSize(t);
    const pr::Vector2 pivot = t.Pivot();
    t.SetOffsetMin(t.OffsetMin() - pr::Vector2(delta.x * pivot.x, delta.y * pivot.y));
    t.SetOffsetMax(t.OffsetMax() + pr::Vector2(delta.x * (1 - pivot.x), delta.y * (1 - pivot.y)));
}

// Passing the current height makes the vertical delta zero, so only the horizontal offsets change.
void RectTransformExtensions::SetWidth(pr::RectTransform& t, float width) {
    SetSize(t, {width, GetHeight(t)});
}

void RectTransformExtensions::SetHeight(pr::RectTransform& t, float height) {
    SetSize(t, {GetWidth(t), height});
}

void RectTransformExtensions::SetPositionOfPivot(pr::RectTransform& t, pr::Vector2 newPos) {
    SetLocalXY(t, newPos.x, newPos.y);
}

// The local position is that of the pivot, so the pivot's distance from the corner is added. For
// corner (10, 20), size 100 x 50 and pivot (0.5, 0.5) the pivot goes to (60, 45).
void RectTransformExtensions::SetLeftBottomPosition(pr::RectTransform& t, pr::Vector2 newPos) {
    const pr::Vector2 size = GetSize(t), pivot = t.Pivot();
    SetLocalXY(t, newPos.x + pivot.x * size.x, newPos.y + pivot.y * size.y);
}

// The pivot lies below the top edge by the part of the height above it: with top 20, height 50 and
// pivot y 0.25 it goes to 20 - 37.5 = -17.5.
void RectTransformExtensions::SetLeftTopPosition(pr::RectTransform& t, pr::Vector2 newPos) {
    const pr::Vector2 size = GetSize(t), pivot = t.Pivot();
    SetLocalXY(t, newPos.x + pivot.x * size.x, newPos.y - (1 - pivot.y) * size.y);
}

void RectTransformExtensions::SetRightBottomPosition(pr::RectTransform& t, pr::Vector2 newPos) {
    const pr::Vector2 size = GetSize(t), pivot = t.Pivot();
    SetLocalXY(t, newPos.x - (1 - pivot.x) * size.x, newPos.y + pivot.y * size.y);
}

// Both distances are measured back from the far edges, hence 1 - pivot on each axis.
void RectTransformExtensions::SetRightTopPosition(pr::RectTransform& t, pr::Vector2 newPos) {
    const pr::Vector2 size = GetSize(t), pivot = t.Pivot();
    SetLocalXY(t, newPos.x - (1 - pivot.x) * size.x, newPos.y - (1 - pivot.y) * size.y);
}

// Works on the anchored position, not the local position the setters above write, so the same
// number can mean a different place.
void RectTransformExtensions::SetAnchoredPositionX(pr::RectTransform& t, float x) {
    t.SetAnchoredPosition({x, t.AnchoredPosition().y});
}

void RectTransformExtensions::SetAnchoredPositionY(pr::RectTransform& t, float y) {
    t.SetAnchoredPosition({t.AnchoredPosition().x, y});
}

bool RectTransformExtensions::CheckOverlap(const pr::RectTransform& t, const pr::RectTransform& target) {
    return BoxesOverlap(BottomLeft(t), GetSize(t), BottomLeft(target), GetSize(target));
}

bool RectTransformExtensions::CheckCenterOverlap(const pr::RectTransform& t,
                                                 const pr::RectTransform& target) {
    const pr::Vector3 position = t.Position();
    // The position is the box's lower-left corner, so the box reaches one unit right and up from
    // it.
    return BoxesOverlap({position.x, position.y}, {1, 1}, BottomLeft(target), GetSize(target));
}

pr::Rect RectTransformExtensions::GetWorldRect(const pr::RectTransform& t, pr::Vector2 scale) {
    // Corners 0 and 2 are opposite, so their difference is the extent. From (10, 10) to (30, 50)
    // with scale (0.5, 0.5) the result is 10 x 20, still starting at (10, 10).
    const auto corners = t.GetWorldCorners();
    return pr::Rect(corners[0].x, corners[0].y, scale.x * (corners[2].x - corners[0].x),
                    scale.y * (corners[2].y - corners[0].y));
}
