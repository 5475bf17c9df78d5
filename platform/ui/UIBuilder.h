#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextTypes.h"

#include <string>

namespace pr {

class Canvas;

class GameObject;
class UIImage;
class Text;
class Transform;

/// Short forms for layout code that builds interface trees: anchored rectangles placed in one
/// call, and the common graphics on them.
namespace UIBuilder {
/// A root canvas scaled from `referenceResolution` with the screen (see CanvasScaler).
Canvas& CreateScaledCanvas(const std::string& name, Vector2 referenceResolution, float matchWidthOrHeight,
                           int sortingOrder = 0);
/// A rectangle with all five placement values given.
GameObject& CreateRect(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
/// A rectangle filling its parent, `margin` in from every edge.
GameObject& CreateStretched(const std::string& name, Transform& parent, float margin = 0);
/// A rectangle of `size` whose centre sits `offset` from the parent's centre.
GameObject& CreateCentered(const std::string& name, Transform& parent, Vector2 size, Vector2 offset = {});
UIImage& AddImage(GameObject& object, const Color& color, const std::string& sprite = "");
Text& AddText(GameObject& object, const std::string& text, int fontSize, const Color& color,
              TextAnchor alignment = TextAnchor::MiddleCenter);
} // namespace UIBuilder

} // namespace pr
