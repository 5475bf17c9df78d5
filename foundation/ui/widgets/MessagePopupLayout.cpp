/*
 * Assembles the popup in code: a stretched root that carries the popup, the canvas group and the
 * message logic, with a banner inside it and a text inside the banner. The logic is handed the
 * group it fades and the text it fills, and the finished tree is returned inactive.
 */
#include "foundation/ui/widgets/MessagePopupLayout.h"

#include "foundation/ui/UIPopup.h"
#include "foundation/ui/widgets/UIMessagePopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"

namespace {
constexpr pr::Vector2 kBannerSize{900, 220};
constexpr pr::Vector2 kBannerOffset{0, 120};
constexpr pr::Color kBannerColor{0.08f, 0.1f, 0.16f, 0.88f};
constexpr int kFontSize = 52;
constexpr float kTextMargin = 40;
} // namespace

UIPopup& BuildMessagePopup(pr::Transform& parent) {
    pr::GameObject& root = pr::UIBuilder::CreateStretched("MessagePopup", parent);
    UIPopup& popup = root.AddComponent<UIPopup>();
    popup.SetPopupName("MessagePopup");
    popup.SetContent(&root);
    // Sits on the root, so one alpha value fades the banner and its text together.
    pr::CanvasGroup& group = root.AddComponent<pr::CanvasGroup>();
    group.SetBlocksRaycasts(false);

    pr::GameObject& banner =
        pr::UIBuilder::CreateCentered("Banner", root.GetTransform(), kBannerSize, kBannerOffset);
    pr::UIBuilder::AddImage(banner, kBannerColor).SetRaycastTarget(false);

    pr::GameObject& label = pr::UIBuilder::CreateStretched("Message", banner.GetTransform(), kTextMargin);
    pr::Text& text = pr::UIBuilder::AddText(label, "", kFontSize, pr::Color::White());
    text.SetRaycastTarget(false);

    UIMessagePopup& logic = root.AddComponent<UIMessagePopup>();
    logic.SetCanvasGroup(&group);
    logic.SetTextMessage(&text);
    // Comes last, once every component is attached and wired to the others.
    root.SetActive(false);
    return popup;
}
