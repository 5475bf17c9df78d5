/*
 * Builds the privacy window in code, as a registered template with two layouts or as a built-in
 * window with one. BuildWindow drives both: BuildFrame makes the canvas, backdrop and safe area,
 * BuildView fills a layout under the safe area, and the controller is added to the root. Along the
 * way, references to the created pieces are collected in Parts structures and moved into the view
 * and controller components. The labels start empty and get their texts later through the view's
 * setters.
 */
#include "sdk/core/privacy/PrivacyWindowLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"
#include "sdk/core/privacy/PrivacyPolicyController.h"
#include "sdk/core/privacy/PrivacyWindowView.h"

namespace quendel {

namespace {

const pr::Color kBackdrop(0.05f, 0.07f, 0.12f, 0.82f);
const pr::Color kPanel = pr::Color::FromBytes(252, 252, 255);
const pr::Color kInk = pr::Color::FromBytes(30, 34, 46);
const pr::Color kLink = pr::Color::FromBytes(38, 110, 220);
const pr::Color kAccept = pr::Color::FromBytes(58, 170, 90);
const pr::Color kIconPlate = pr::Color::FromBytes(255, 196, 64);

// The cast is unchecked, so the object must already have a RectTransform, as the stretched and
// centred objects passed here are expected to.
pr::RectTransform& RectOf(pr::GameObject& object) {
    return static_cast<pr::RectTransform&>(object.GetTransform());
}

pr::Text& Label(pr::GameObject& object, int size, const pr::Color& color, pr::TextAnchor alignment) {
    pr::Text& text = pr::UIBuilder::AddText(object, "", size, color, alignment);
    text.SetHorizontalOverflow(pr::HorizontalWrapMode::Wrap);
    // A label must not catch the pointer, or a caption would take the click meant for the button
    // beneath it.
    text.SetRaycastTarget(false);
    return text;
}

/// A button with a caption; the caption's text is returned through `caption`.
pr::Button& CaptionedButton(pr::GameObject& object, const pr::Color& fill, const pr::Color& ink, int fontSize,
                            pr::Ref<pr::Text>& caption) {
    // The image is what the pointer hits; the caption stretched over it ignores raycasts.
    pr::UIBuilder::AddImage(object, fill).SetRaycastTarget(true);
    pr::Button& button = object.AddComponent<pr::Button>();
    caption = pr::Ref<pr::Text>(Label(pr::UIBuilder::CreateStretched("Caption", object.GetTransform()),
                                      fontSize, ink, pr::TextAnchor::MiddleCenter));
    return button;
}

/// Sizes of one layout, in canvas pixels.
struct LayoutSizes {
    // The shares are fractions of the layout's size and the maxima cap the result, with 0 for no
    // cap; PrivacyWindowView::PanelSize applies them.
    float widthShare, heightShare;
    int maxWidth, maxHeight;
    float icon, header;
    int headerFont, descriptionFont;
};

/// The popup's side margins; the header keeps a wider one, so a long header wraps before it
/// reaches the column of the description.
constexpr float kMargin = 24;
constexpr float kHeaderMargin = 40;
constexpr float kIconTop = 24;
constexpr float kIconToHeader = 16;

PrivacyWindowView& BuildView(const std::string& name, pr::Transform& parent, const LayoutSizes& sizes) {
    pr::GameObject& layout = pr::UIBuilder::CreateStretched(name, parent);
    PrivacyWindowView::Parts parts;
    // Only a starting size: PrivacyWindowView::UpdateViewSize replaces it. The children are
    // anchored to the panel's edges, so they follow the new size.
    pr::GameObject& popup = pr::UIBuilder::CreateCentered("Popup", layout.GetTransform(), {480, 800});
    pr::UIBuilder::AddImage(popup, kPanel).SetRaycastTarget(true);
    parts.popupRect = pr::Ref<pr::RectTransform>(RectOf(popup));
    pr::Transform& panel = popup.GetTransform();

    pr::GameObject& icon = pr::UIBuilder::CreateRect("Icon", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                                                     {0, -kIconTop}, {sizes.icon, sizes.icon});
    parts.iconSource = pr::Ref<pr::UIImage>(pr::UIBuilder::AddImage(icon, kIconPlate, "circle"));
    // Distance from the panel's top to the header: 24 + 96 + 16 = 136 in portrait, 24 + 64 + 16 =
    // 104 in landscape.
    const float headerTop = kIconTop + sizes.icon + kIconToHeader;
    // Anchored to both side edges, so the width is a difference from the panel's: -80 leaves 40 on
    // each side. The height is absolute.
    pr::GameObject& header = pr::UIBuilder::CreateRect("Header", panel, {0, 1}, {1, 1}, {0.5f, 1},
                                                       {0, -headerTop}, {-2 * kHeaderMargin, sizes.header});
    parts.headerText = pr::Ref<pr::Text>(Label(header, sizes.headerFont, kInk, pr::TextAnchor::MiddleCenter));
    // The description runs from just under the header down to the links and the button.
    const float descriptionTop = headerTop + sizes.header + 8;
    // Measured from the panel's bottom. The links below reach up to 112 + 44 = 156, which leaves a
    // gap of 14; moving them means changing this value too.
    constexpr float descriptionBottom = 170;
    // Stretched both ways around its centre, so unequal top and bottom insets need a shift of half
    // their difference. In portrait the top inset is 136 + 96 + 8 = 240: in a panel 800 high the
    // height is 800 - 410 = 390 and the centre lies 35 below the middle, which puts the text
    // between 170 and 560 from the bottom.
    pr::GameObject& description = pr::UIBuilder::CreateRect(
        "Description", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (descriptionBottom - descriptionTop) / 2},
        {-2 * kMargin, -(descriptionTop + descriptionBottom)});
    parts.descriptionText =
        pr::Ref<pr::Text>(Label(description, sizes.descriptionFont, kInk, pr::TextAnchor::UpperLeft));

    // The two links share one row, each anchored to its half of the panel; the width of -24 leaves
    // 12 on each side within that half.
    pr::GameObject& privacy =
        pr::UIBuilder::CreateRect("PrivacyLink", panel, {0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 112}, {-24, 44});
    parts.privacyLinkButton =
        pr::Ref<pr::Button>(CaptionedButton(privacy, kPanel, kLink, 20, parts.privacyLinkText));
    pr::GameObject& terms =
        pr::UIBuilder::CreateRect("TermsLink", panel, {0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 112}, {-24, 44});
    parts.termsLinkButton =
        pr::Ref<pr::Button>(CaptionedButton(terms, kPanel, kLink, 20, parts.termsLinkText));
    // Spans the panel with 32 free on each side and reaches from 28 to 100 above the bottom, 12
    // under the links.
    pr::GameObject& accept =
        pr::UIBuilder::CreateRect("AcceptButton", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 28}, {-64, 72});
    parts.acceptButton =
        pr::Ref<pr::Button>(CaptionedButton(accept, kAccept, pr::Color::White(), 28, parts.acceptButtonText));

    parts.widthRelativeToScreen = sizes.widthShare;
    parts.heightRelativeToScreen = sizes.heightShare;
    parts.maxWidth = sizes.maxWidth;
    parts.maxHeight = sizes.maxHeight;
    // The component takes the parts by move, so it is added last, when they are all filled in.
    return layout.AddComponent<PrivacyWindowView>(std::move(parts));
}

// Room for a header of up to three lines at its size.
constexpr LayoutSizes kPortrait{0.92f, 0.86f, 520, 880, 96, 96, 24, 19};
// The maximum height of 0 leaves the height uncapped. A layout of 1920 x 1080 gives 1536 cut to
// 900 wide and 1015 high. Icon, header and fonts are smaller because the height is scarce.
constexpr LayoutSizes kLandscape{0.8f, 0.94f, 900, 0, 64, 84, 22, 17};

/// The window's canvas and safe area; the layouts go under the returned safe area.
pr::Transform& BuildFrame(pr::GameObject& root, pr::Ref<pr::RectTransform>& safeArea) {
    pr::Canvas& canvas = root.AddComponent<pr::Canvas>();
    // A high order puts the window above canvases with a lower one.
    canvas.SetSortingOrder(PrivacyWindowLayout::SortingOrder);
    // Constant pixel size: the desktop reports no density, so one canvas pixel is one pixel.
    pr::CanvasScaler& scaler = root.AddComponent<pr::CanvasScaler>();
    scaler.SetMode(pr::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetConstantScaleFactor(1);
    // Hangs on the root and not under the safe area, so it also covers the strips outside it. As a
    // raycast target it catches clicks beside the popup.
    pr::GameObject& backdrop = pr::UIBuilder::CreateStretched("Backdrop", root.GetTransform());
    pr::UIBuilder::AddImage(backdrop, kBackdrop).SetRaycastTarget(true);
    pr::GameObject& safe = pr::UIBuilder::CreateStretched("SafeArea", root.GetTransform());
    safeArea = pr::Ref<pr::RectTransform>(RectOf(safe));
    return safe.GetTransform();
}

void BuildWindow(pr::GameObject& root, bool withLandscape) {
    // Done before children are attached, since BuildFrame parents them to the root's transform.
    root.ReplaceTransform<pr::RectTransform>();
    PrivacyPolicyController::Parts parts;
    pr::Transform& safe = BuildFrame(root, parts.safeAreaRect);
    parts.portraitWindow = pr::Ref<PrivacyWindowView>(BuildView("PortraitWindow", safe, kPortrait));
    // Without this layout the controller's landscapeWindow reference stays empty, so code using it
    // must cope with that.
    if (withLandscape)
        parts.landscapeWindow = pr::Ref<PrivacyWindowView>(BuildView("LandscapeWindow", safe, kLandscape));
    parts.defaultIcon = "circle";
    // Added last, as it takes over the references gathered above.
    root.AddComponent<PrivacyPolicyController>(std::move(parts));
}

} // namespace

void PrivacyWindowLayout::Register(pr::TemplateRegistry& templates) {
    // Registering builds nothing yet; the function fills the root it is handed when the template
    // is made.
    templates.Register(TemplateName, [](pr::GameObject& root) { BuildWindow(root, true); });
}

pr::GameObject& PrivacyWindowLayout::BuildMinimal() {
    // Needs no template registry, which is why PrivacyPolicyService::CreateWindow can fall back to
    // it. The caller has to destroy the returned object.
    pr::GameObject& root = pr::GameObject::CreateWith<pr::RectTransform>("PrivacyPolicyWindow (built-in)");
    BuildWindow(root, false);
    return root;
}

} // namespace quendel
