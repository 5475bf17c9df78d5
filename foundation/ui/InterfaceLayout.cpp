/*
 * Builds the canvas object with its safe-area child, then puts the UI manager on that same canvas
 * object, where the manager looks up the canvas under which it places panels made from templates.
 * `AddUIManager` follows `root.root` unchecked, so it needs a root that `BuildInterfaceRoot` has
 * filled.
 */
#include "foundation/ui/InterfaceLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UIBuilder.h"

namespace InterfaceLayout {

InterfaceRoot BuildInterfaceRoot(const std::string& name) {
    pr::Canvas& canvas =
        pr::UIBuilder::CreateScaledCanvas(name, {kReferenceWidth, kReferenceHeight}, kMatchWidthOrHeight);
    pr::GameObject& root = canvas.GetGameObject();
    pr::GameObject& safeArea = pr::UIBuilder::CreateStretched("SafeArea", root.GetTransform());
    safeArea.AddComponent<pr::SafeArea>();
    return {&root, &canvas, &safeArea.GetTransform()};
}

UI& AddUIManager(const InterfaceRoot& root, const std::string& initScreenId,
                 const std::vector<UIScreen*>& screens, const std::vector<UIPopup*>& popups,
                 std::vector<UIPanelTemplate> templates) {
    UI& ui = root.root->AddComponent<UI>();
    // `UI::Awake` reads the initial id and caches the panel lists, so these have to be set before
    // it runs.
    ui.SetInitScreenId(initScreenId);
    ui.SetScreens(screens);
    ui.SetPopups(popups);
    ui.SetPanelTemplates(std::move(templates));
    return ui;
}

} // namespace InterfaceLayout
