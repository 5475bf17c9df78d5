#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>
#include <string_view>

namespace pr {
class RectTransform;
class Text;
class Transform;
} // namespace pr

namespace Utils {

/// Interface objects made in code: images and text labels.
class CreationUtils final {
public:
    /// A new object `name` ("Sprite" when empty) with an anchored rectangle and an image of `sprite`
    /// in `color`, attached under `parent` without keeping its world position, sized `size` at the
    /// anchored position `pos`.
    static pr::RectTransform& DrawSprite(std::string_view sprite, const pr::Color& color,
                                         pr::Transform& parent, pr::Vector2 pos, pr::Vector2 size,
                                         std::string_view name = {});
    /// Without a sprite: a plain rectangle of colour.
    static pr::RectTransform& DrawSprite(const pr::Color& color, pr::Transform& parent, pr::Vector2 pos,
                                         pr::Vector2 size, std::string_view name = {});
    /// The sprite in white.
    static pr::RectTransform& DrawSprite(std::string_view sprite, pr::Transform& parent, pr::Vector2 pos,
                                         pr::Vector2 size, std::string_view name = {});
    /// A label "Text" at the anchored position, overflowing both ways, aligned middle left.
    static pr::Text& DrawTextUI(std::string textString, pr::Transform& parent, pr::Vector2 anchoredPosition,
                                int fontSize, std::string font);
};

} // namespace Utils
