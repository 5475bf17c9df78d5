/*
 * Builds small panels in code through UIBuilder: Overlay makes the root canvas with its backdrop,
 * Panel goes on that root, and Label and FilledButton go on the panel. The transform of what one
 * call returns is the parent for the next. Nothing is remembered here, so whoever asked for an
 * overlay keeps its root and destroys it when done.
 */
#include "platform/clients/common/PanelKit.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"

namespace pr::clients::PanelKit {

GameObject& Overlay(const std::string& name, int sortingOrder) {
    // The game's portrait reference size, so the panels scale with the window as the game does.
    GameObject& root = UIBuilder::CreateScaledCanvas(name, {540, 960}, 0.5f, sortingOrder).GetGameObject();
    GameObject& dim = UIBuilder::CreateStretched("Backdrop", root.GetTransform());
    // Taking the pointer keeps taps from reaching the game under the panel.
    UIBuilder::AddImage(dim, Color(0, 0, 0, 0.55f)).SetRaycastTarget(true);
    return root;
}

GameObject& Panel(Transform& parent, Vector2 size, Vector2 offset) {
    GameObject& panel = UIBuilder::CreateCentered("Panel", parent, size, offset);
    UIBuilder::AddImage(panel, kPanel).SetRaycastTarget(true);
    return panel;
}

Text& Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
            const Color& color, Vector2 position, Vector2 size) {
    GameObject& object = UIBuilder::CreateCentered(name, parent, size, position);
    Text& label = UIBuilder::AddText(object, text, fontSize, color);
    label.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    // A text over a button must not take the pointer, or the click would not reach the button's
    // image.
    label.SetRaycastTarget(false);
    return label;
}

Button& FilledButton(Transform& parent, const std::string& name, const std::string& caption,
                     const Color& fill, const Color& ink, Vector2 position, Vector2 size,
                     std::function<void()> onClick) {
    GameObject& object = UIBuilder::CreateCentered(name, parent, size, position);
    UIBuilder::AddImage(object, fill).SetRaycastTarget(true);
    Button& button = object.AddComponent<Button>();
    // An empty onClick is allowed and the click then does nothing; calling an empty std::function
    // would throw.
    button.OnClick().Connect([onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
    // The caption gets the button's whole size, so a long one wraps at the button's width.
    Label(object.GetTransform(), "Caption", caption, 24, ink, {}, size);
    return button;
}

} // namespace pr::clients::PanelKit
