#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

/// Moving interface rectangles to places given in world units (screen pixels under a canvas).
namespace HudRects {
/// The anchored position (with anchors at the parent's lower-left corner) that puts the pivot of
/// `rect` on `world`; `world` itself when `rect` has no anchored parent.
pr::Vector2 AnchoredPositionAt(const pr::RectTransform& rect, pr::Vector2 world);
/// Anchors `rect` at its parent's lower-left corner and makes it cover `world`.
void PlaceOver(pr::RectTransform& rect, const pr::Rect& world);
} // namespace HudRects
