#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"

#include <array>

namespace pr {

/// An anchored rectangle of the interface. Anchors are fractions of the parent's rectangle; the
/// pivot is a fraction of this one; the anchored position places the pivot relative to the anchor
/// reference point; the size delta is what the size adds to the anchors' span. These values are
/// the truth: the local x and y of the transform follow them (setters update at once, and the
/// canvas refreshes its whole tree every frame so a reparented rectangle catches up).
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);

    /// The lower-left corner relative to the lower-left anchor; setting it keeps the other corner.
    Vector2 OffsetMin() const;
    /// The upper-right corner relative to the upper-right anchor; setting it keeps the other corner.
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    /// All five values at once, with one refresh.
    void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                      Vector2 sizeDelta);

    enum class Edge { Left, Right, Top, Bottom };
    /// Anchors the rectangle to one edge of its parent along that edge's axis, `inset` away from
    /// it, with `size` along the axis (what layout groups do to their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Fills the parent: anchors 0..1 and both offsets zero.
    void Stretch();
    /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vector2 size);

    /// The rectangle in local space: its pivot sits at the local origin.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    /// The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The axis-aligned bounds of the world corners (screen pixels under an overlay canvas).
    Rect WorldRect() const;
    /// Whether a world point (its x and y) lies inside this rectangle, rotation and scale included.
    bool ContainsWorldPoint(Vector2 point) const;

    /// Brings the local position of this rectangle and every anchored rectangle below it up to date.
    void RefreshSubtree();

private:
    /// The local position follows the anchors; z stays as set.
    void RefreshSelf();
    void RefreshChildren();
    Rect ParentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
};

} // namespace pr
