#pragma once

namespace pr {

class RectTransform;

/// What the layout sources on an object (layout elements, layout groups, texts) say about its size
/// along an axis (0 = x, 1 = y): the highest priority with an opinion wins, equals give the largest.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
/// Never below the minimum.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
/// True when a layout element on the object asks to be left out of its parent's layout.
bool IgnoresLayout(const RectTransform& rect);
} // namespace LayoutUtility

} // namespace pr
