#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace pr {
class RectTransform;
}

/// Sizing and placing anchored screen rectangles. The size is that of the rectangle's `rect`.
class RectTransformExtensions final {
public:
    static void ResetToDefaultScale(pr::RectTransform& t);
    /// Pivot and both anchors at `position`.
    static void SetPivotAndAnchors(pr::RectTransform& t, pr::Vector2 position);

    static pr::Vector2 GetSize(const pr::RectTransform& t);
    static float GetWidth(const pr::RectTransform& t);
    static float GetHeight(const pr::RectTransform& t);
    /// Grows or shrinks the edges around the pivot, which stays in place.
    static void SetSize(pr::RectTransform& t, pr::Vector2 newSize);
    static void SetWidth(pr::RectTransform& t, float width);
    static void SetHeight(pr::RectTransform& t, float height);

    /// Local positions of the pivot, or of the pivot that puts a corner at `newPos`; z is kept.
    static void SetPositionOfPivot(pr::RectTransform& t, pr::Vector2 newPos);
    static void SetLeftBottomPosition(pr::RectTransform& t, pr::Vector2 newPos);
    static void SetLeftTopPosition(pr::RectTransform& t, pr::Vector2 newPos);
    static void SetRightBottomPosition(pr::RectTransform& t, pr::Vector2 newPos);
    static void SetRightTopPosition(pr::RectTransform& t, pr::Vector2 newPos);
    static void SetAnchoredPositionX(pr::RectTransform& t, float x);
    static void SetAnchoredPositionY(pr::RectTransform& t, float y);

    /// Whether the boxes at the two bottom-left world corners overlap, with each box as wide and high
    /// as its `rect` (not scaled to the world).
    static bool CheckOverlap(const pr::RectTransform& t, const pr::RectTransform& target);
    /// The same with t's world position standing for a 1 x 1 box.
    static bool CheckCenterOverlap(const pr::RectTransform& t, const pr::RectTransform& target);
    /// The world rectangle from the bottom-left corner, its extent scaled by `scale`.
    static pr::Rect GetWorldRect(const pr::RectTransform& t, pr::Vector2 scale);
};
