/*
 * Builds interface images and labels as new objects under a given parent. Both kinds start from
 * NewRectangle, which makes the object and attaches it, and then get their placement and their
 * visible component. The short DrawSprite overloads only fill in a missing sprite or colour and
 * forward to the full one. Callers get a reference to the rectangle or label for further changes.
 */
#include "foundation/utilities/utils/CreationUtils.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace Utils {

namespace {
constexpr std::string_view DefaultSpriteName = "Sprite";

// A new rectangle under `parent`, its local placement kept as made rather than its world one.
pr::RectTransform& NewRectangle(std::string name, pr::Transform& parent) {
    pr::GameObject& object = pr::GameObject::CreateWith<pr::RectTransform>(std::move(name));
    // The cast relies on CreateWith having given the object a RectTransform as its transform.
    auto& rect = static_cast<pr::RectTransform&>(object.GetTransform());
    // Passing false keeps the local values, so the parent's own position and scale apply to the
    // new rectangle.
    rect.SetParent(&parent, false);
    return rect;
}
} // namespace

pr::RectTransform& CreationUtils::DrawSprite(std::string_view sprite, const pr::Color& color,
                                             pr::Transform& parent, pr::Vector2 pos, pr::Vector2 size,
                                             std::string_view name) {
    // The default is chosen here, so the shorter overloads can pass an empty name straight
    // through.
    pr::RectTransform& rect = NewRectangle(std::string(name.empty() ? DefaultSpriteName : name), parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(pos);
    auto& image = rect.GetGameObject().AddComponent<pr::UIImage>();
    image.SetSprite(std::string(sprite));
    image.SetColor(color);
    return rect;
}

pr::RectTransform& CreationUtils::DrawSprite(const pr::Color& color, pr::Transform& parent, pr::Vector2 pos,
                                             pr::Vector2 size, std::string_view name) {
    // The empty sprite name leaves the image with its colour alone. Six arguments select the full
    // overload, so this does not call itself.
    return DrawSprite({}, color, parent, pos, size, name);
}

pr::RectTransform& CreationUtils::DrawSprite(std::string_view sprite, pr::Transform& parent, pr::Vector2 pos,
                                             pr::Vector2 size, std::string_view name) {
    // White is the neutral tint, so the sprite shows in its own colours.
    return DrawSprite(sprite, pr::Color::White(), parent, pos, size, name);
}

pr::Text& CreationUtils::DrawTextUI(std::string textString, pr::Transform& parent,
                                    pr::Vector2 anchoredPosition, int fontSize, std::string font) {
    pr::RectTransform& rect = NewRectangle("Text", parent);
    // The local position is reset before the anchored position is set, since both place the same
    // rectangle and the later call has to win.
    rect.SetLocalPosition({});
    rect.SetLocalScale(pr::Vector3::One());
    // The rectangle has no size of its own, so the text shows only because both overflow modes are
    // set below. With middle-left alignment it starts at the anchored position and runs to the
    // right, centred on it vertically.
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition(anchoredPosition);
    auto& label = rect.GetGameObject().AddComponent<pr::Text>();
    label.SetText(std::move(textString));
    label.SetHorizontalOverflow(pr::HorizontalWrapMode::Overflow);
    label.SetVerticalOverflow(pr::VerticalWrapMode::Overflow);
    label.SetAlignment(pr::TextAnchor::MiddleLeft);
    label.SetFont(std::move(font));
    label.SetFontSize(fontSize);
    return label;
}

} // namespace Utils
