/*
 * Converts world points and rectangles into the units of a rect's parent by taking off the
 * parent's lower-left corner and dividing by its scale.
 */
#include "gameplay/hud/HudRects.h"

namespace HudRects {
namespace {

/// World units per local unit of `rect`'s parent (the canvas scale factor); 0 without a parent.
float ParentScale(const pr::RectTransform& rect, pr::Rect& parentWorld) {
    auto* parent = dynamic_cast<pr::RectTransform*>(rect.Parent());
    if (!parent) return 0;
    parentWorld = parent->WorldRect();
    const pr::Vector2 size = parent->Size();
    // A parent without width also gives 0, so nothing divides by zero and both callers treat it
    // like no parent.
    return size.x > 0 ? parentWorld.width / size.x : 0;
}

} // namespace

pr::Vector2 AnchoredPositionAt(const pr::RectTransform& rect, pr::Vector2 world) {
    pr::Rect parentWorld;
    const float scale = ParentScale(rect, parentWorld);
    if (scale <= 0) return world;
    return (world - parentWorld.Min()) / scale;
}

void PlaceOver(pr::RectTransform& rect, const pr::Rect& world) {
    pr::Rect parentWorld;
    const float scale = ParentScale(rect, parentWorld);
    if (scale <= 0) return;
    const pr::Vector2 pivot = rect.Pivot();
    const pr::Vector2 pivotWorld{world.x + pivot.x * world.width, world.y + pivot.y * world.height};
    // With both anchors in one corner the size delta is the whole size: 100 world units at scale
    // 0.5 become 200.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition((pivotWorld - parentWorld.Min()) / scale);
    rect.SetSizeDelta(world.Size() / scale);
}

} // namespace HudRects
