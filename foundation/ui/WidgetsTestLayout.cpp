/*
 * Builds a sample screen and a popup in code from fixed sizes, colours and texts. BuildScreen
 * creates a root filling its parent and passes its transform to the section builders, which place
 * their rows at set distances from the top; BuildPopup lays out a dialog over a dimming image.
 * Both make the root its panel's own content and leave it inactive, so a later Show switches the
 * whole object on. The popup id ties together the button that opens the popup, the popup itself
 * and the button that closes it.
 */
#include "foundation/ui/WidgetsTestLayout.h"

#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIScreen.h"
#include "foundation/ui/effects/UIGradient.h"
#include "foundation/ui/widgets/UIButtonScalable.h"
#include "foundation/ui/widgets/UIWidgetDelayedClickClosePopup.h"
#include "foundation/ui/widgets/UIWidgetDelayedClickOpenPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"

#include <string>

namespace {

using pr::Color;
using pr::GameObject;
using pr::Transform;
using pr::Vector2;
namespace Build = pr::UIBuilder;

constexpr Color kBackground{0.11f, 0.14f, 0.24f};
constexpr Color kHeaderTop{0.36f, 0.56f, 0.96f};
constexpr Color kHeaderBottom{0.18f, 0.28f, 0.66f};
constexpr Color kPanel{0.16f, 0.2f, 0.32f};
constexpr Color kTrack{0.25f, 0.3f, 0.45f};
constexpr Color kDialog{0.95f, 0.95f, 0.98f};
constexpr Color kInk{0.12f, 0.13f, 0.2f};
constexpr Color kBlocker{0, 0, 0, 0.6f};
// Shared by the rows made through Row; the header does not use it and spans its parent's width
// instead.
constexpr float kRowWidth = 960;

/// A rectangle across the top part of the screen: `top` below the upper edge, `height` tall.
GameObject& Row(const std::string& name, Transform& parent, float top, float height) {
    // Anchors and pivot all sit at the top centre, so the offset runs from the parent's upper edge
    // to the row's own and is negative to go down. Nothing stacks the rows automatically: Buttons
    // covers 280 to 460 and Toggle starts at 510, so making a row taller means moving the ones
    // under it by hand.
    return Build::CreateRect(name, parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {kRowWidth, height});
}

// Fills the parent with a text that takes no pointer hits, so a press on a button's caption
// reaches the button's image behind it.
GameObject& Label(const std::string& name, Transform& parent, const std::string& text, int size,
                  const Color& color, pr::TextAnchor alignment = pr::TextAnchor::MiddleCenter) {
    GameObject& object = Build::CreateStretched(name, parent);
    Build::AddText(object, text, size, color, alignment).SetRaycastTarget(false);
    return object;
}

// The caption becomes a child named "Label"; BuildPopup finds it by that name, so the two must be
// renamed together.
UIButtonScalable& AddScalableButton(GameObject& object, const Color& color, const std::string& text) {
    Build::AddImage(object, color);
    object.AddComponent<pr::Button>();
    UIButtonScalable& button = object.AddComponent<UIButtonScalable>();
    Label("Label", object.GetTransform(), text, 56, Color::White());
    return button;
}

void BuildHeader(Transform& parent) {
    GameObject& header = Build::CreateRect("Header", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 220});
    // White is the neutral base here: the gradient multiplies the vertex colours, so its own two
    // colours come out unchanged. At the default angle of 0, colour 1 ends up at the top and
    // colour 2 at the bottom.
    Build::AddImage(header, Color::White());
    UIGradient& gradient = header.AddComponent<UIGradient>();
    gradient.SetColor1(kHeaderTop);
    gradient.SetColor2(kHeaderBottom);
    Label("Title", header.GetTransform(), "Pinropes widgets", 72, Color::White());
}

void BuildButtons(Transform& parent) {
    GameObject& row = Row("Buttons", parent, 280, 180);
    row.AddComponent<pr::HorizontalLayoutGroup>().SetSpacing(30);
    AddScalableButton(Build::CreateStretched("Play", row.GetTransform()), {0.98f, 0.6f, 0.2f}, "Play");
    AddScalableButton(Build::CreateStretched("Shop", row.GetTransform()), {0.3f, 0.78f, 0.42f}, "Shop");
    GameObject& popup = Build::CreateStretched("Popup", row.GetTransform());
    AddScalableButton(popup, {0.62f, 0.42f, 0.92f}, "Popup");
    // Must be the same id that BuildPopup gives the popup, since the manager finds popups by id.
    popup.AddComponent<UIWidgetDelayedClickOpenPopup>().SetPopupName(WidgetsTestLayout::kPopupId);
}

void BuildToggle(Transform& parent) {
    GameObject& row = Row("Toggle", parent, 510, 120);
    GameObject& box =
        Build::CreateRect("Box", row.GetTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {120, 120});
    Build::AddImage(box, {0.9f, 0.92f, 0.96f});
    pr::Toggle& toggle = box.AddComponent<pr::Toggle>();
    GameObject& check = Build::CreateCentered("Check", box.GetTransform(), {80, 80});
    pr::UIImage& mark = Build::AddImage(check, {0.3f, 0.78f, 0.42f});
    // The mark lies over the box that carries the toggle, so it lets pointer hits through to it.
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);
    // Stretched over the row but 160 narrower and shifted right by 160: in a row of 960 the text
    // runs from 160 to 960, which leaves 40 between it and the 120 wide box.
    GameObject& label =
        Build::CreateRect("Label", row.GetTransform(), {0, 0}, {1, 1}, {0, 0.5f}, {160, 0}, {-160, 0});
    Build::AddText(label, "Sound", 52, Color::White(), pr::TextAnchor::MiddleLeft);
}

void BuildSlider(Transform& parent) {
    GameObject& caption = Row("VolumeCaption", parent, 660, 60);
    Build::AddText(caption, "Volume", 40, {0.8f, 0.84f, 0.95f}, pr::TextAnchor::MiddleLeft);
    GameObject& row = Row("Slider", parent, 730, 60);
    Build::AddImage(row, kTrack);
    pr::Slider& slider = row.AddComponent<pr::Slider>();
    GameObject& fillArea = Build::CreateStretched("FillArea", row.GetTransform());
    GameObject& fill = Build::CreateStretched("Fill", fillArea.GetTransform());
    // Fill and handle take no hits, which leaves the track's image, on the slider's own object, to
    // receive the pointer.
    Build::AddImage(fill, {0.3f, 0.7f, 1}).SetRaycastTarget(false);
    GameObject& handleArea = Build::CreateStretched("HandleArea", row.GetTransform());
    GameObject& handle = Build::CreateCentered("Handle", handleArea.GetTransform(), {50, 30});
    Build::AddImage(handle, Color::White()).SetRaycastTarget(false);
    // These casts are unchecked: they rely on the builder having given both objects a
    // RectTransform.
    slider.SetFillRect(static_cast<pr::RectTransform*>(&fill.GetTransform()));
    slider.SetHandleRect(static_cast<pr::RectTransform*>(&handle.GetTransform()));
    // Anchored over the track's height by the slider: 30 more than the 60 of the track.
    static_cast<pr::RectTransform&>(handle.GetTransform()).SetSizeDelta({50, 30});
    // Set once the fill and the handle are connected, so that both exist for the slider when it
    // takes its starting value.
    slider.SetValue(0.65f);
}

void BuildBar(Transform& parent) {
    GameObject& row = Row("LivesBar", parent, 850, 70);
    Build::AddImage(row, kTrack);
    GameObject& fill = Build::CreateStretched("Fill", row.GetTransform());
    pr::UIImage& image = Build::AddImage(fill, {1, 0.35f, 0.45f});
    image.SetType(pr::UIImage::Type::Filled);
    // 0.6 is the 3 of 5 written in the label. The two are separate constants, so a change to one
    // needs the same change in the other.
    image.SetFillAmount(0.6f);
    Label("Label", row.GetTransform(), "Lives 3/5", 40, Color::White());
}

void BuildList(Transform& parent) {
    GameObject& view = Row("Levels", parent, 960, 560);
    Build::AddImage(view, kPanel);
    view.AddComponent<pr::RectMask>();
    pr::ScrollRect& scroll = view.AddComponent<pr::ScrollRect>();
    scroll.SetHorizontal(false);
    constexpr int kItems = 10;
    constexpr float kItemHeight = 110, kSpacing = 12, kPadding = 20;
    // The height is worked out here from the item count: 2 * 20 padding + 10 * 110 items + 9 * 12
    // gaps = 1248. The view is 560 tall, so 688 is left to scroll. Anchors and pivot at the top
    // make the list start with its first level in view.
    GameObject& content =
        Build::CreateRect("Content", view.GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                          {0, kPadding * 2 + kItems * kItemHeight + (kItems - 1) * kSpacing});
    auto& column = content.AddComponent<pr::VerticalLayoutGroup>();
    column.SetPadding({kPadding, kPadding, kPadding, kPadding});
    column.SetSpacing(kSpacing);
    // Axis 1 is the vertical one. Without forced expansion the items keep their preferred height
    // of 110, the figure the content's height was computed from.
    column.SetChildForceExpand(1, false);
    scroll.SetContent(static_cast<pr::RectTransform*>(&content.GetTransform()));
    for (int i = 1; i <= kItems; ++i) {
        GameObject& item = Build::CreateStretched("Level " + std::to_string(i), content.GetTransform());
        Build::AddImage(item, i % 2 ? Color{0.24f, 0.3f, 0.48f} : Color{0.2f, 0.25f, 0.4f});
        item.AddComponent<pr::LayoutElement>().SetPreferredSize(1, kItemHeight);
        GameObject& label = Build::CreateStretched("Label", item.GetTransform(), 10);
        Build::AddText(label, "Level " + std::to_string(i), 48, Color::White(), pr::TextAnchor::MiddleLeft)
            .SetRaycastTarget(false);
    }
}

void BuildFadedPanel(Transform& parent) {
    GameObject& panel = Row("Faded", parent, 1560, 200);
    // The group's alpha applies to everything under it, so the white image and its label fade
    // together without changing their own colours.
    panel.AddComponent<pr::CanvasGroup>().SetAlpha(0.5f);
    Build::AddImage(panel, Color::White());
    Label("Label", panel.GetTransform(), "Faded group", 56, kInk);
}

} // namespace

namespace WidgetsTestLayout {

UIScreen& BuildScreen(Transform& parent) {
    GameObject& root = Build::CreateStretched(kScreenId, parent);
    UIScreen& screen = root.AddComponent<UIScreen>();
    screen.SetScreenName(kScreenId);
    // The root is its own content, so hiding the screen deactivates the whole tree, and the
    // component with it. No canvas group is set, so the screen appears without a fade.
    screen.SetContent(&root);
    Build::AddImage(root, kBackground);
    BuildHeader(root.GetTransform());
    BuildButtons(root.GetTransform());
    BuildToggle(root.GetTransform());
    BuildSlider(root.GetTransform());
    BuildBar(root.GetTransform());
    BuildList(root.GetTransform());
    BuildFadedPanel(root.GetTransform());
    // Done after the whole tree is built; the screen stays hidden until its Show activates the
    // content.
    root.SetActive(false);
    return screen;
}

UIPopup& BuildPopup(Transform& parent) {
    GameObject& root = Build::CreateStretched(kPopupId, parent);
    UIPopup& popup = root.AddComponent<UIPopup>();
    popup.SetPopupName(kPopupId);
    popup.SetContent(&root);
    // With a group set, Show starts the popup at alpha 0 and fades it in. The group sits on the
    // root, so blocker and dialog fade as one.
    popup.SetCanvasGroup(&root.AddComponent<pr::CanvasGroup>());
    // Covers the whole parent at 0.6 opacity, so the screen beneath still shows through. Unlike
    // the captions, it is not taken out of raycasting.
    Build::AddImage(root, kBlocker);

    GameObject& dialog = Build::CreateCentered("Dialog", root.GetTransform(), {860, 700});
    Build::AddImage(dialog, kDialog);
    GameObject& title =
        Build::CreateRect("Title", dialog.GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 100});
    Build::AddText(title, "A popup", 64, kInk);
    // Insets shape the message to 740 by 340 within the 860 by 700 dialog. Moved up by 30, it
    // covers 210 to 550 from the bottom edge, between the close button, which ends at 190, and the
    // title, which starts at 560.
    GameObject& message = Build::CreateRect("Message", dialog.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f},
                                            {0, 30}, {-120, -360});
    Build::AddText(message, "Taps on the dimmed screen under it are blocked.", 44, kInk);

    GameObject& close = Build::CreateRect("Close", dialog.GetTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                          {0, 50}, {400, 140});
    AddScalableButton(close, {0.9f, 0.32f, 0.32f}, "Close");
    // The found child is dereferenced directly, so this has to come after AddScalableButton, which
    // creates "Label".
    close.GetTransform().Find("Label")->GetGameObject().AddComponent<pr::LocalizedText>().SetTerm(
        "common_close");
    close.AddComponent<UIWidgetDelayedClickClosePopup>().SetPopupNameToClose(kPopupId);
    root.SetActive(false);
    return popup;
}

} // namespace WidgetsTestLayout
