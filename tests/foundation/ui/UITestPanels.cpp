/*
 * Builds screens and popups that write their enabling, disabling and data to the fixture's log,
 * and wakes a UI manager with them. MakeScreen and MakePopup collect panels in lists that
 * StartManager hands over, so they have to be called before it. Screens from templates are built
 * later, when a copy is made, and enter `objects` at that moment.
 */
#include "tests/foundation/ui/UITestPanels.h"

#include "platform/scene/ConstructionScope.h"
#include "platform/scene/GameObject.h"

void PanelRecorder::SetData(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when the value is empty or of
    // another type; `_lastValue` then keeps what it had.
    if (const auto* context = std::any_cast<TestContext>(&data)) {
        _lastValue = context->value;
        _log.push_back(_name + ".SetData(" + std::to_string(context->value) + ")");
    } else {
        _log.push_back(_name + ".SetData(ignored)");
    }
}

namespace {
template <class TPanel>
TPanel& MakePanel(pr::Transform& parent, const std::string& id, std::vector<std::string>& log,
                  std::map<std::string, pr::Ref<pr::GameObject>>& objects) {
    pr::GameObject& object = pr::GameObject::CreateWith<pr::RectTransform>(id, &parent);
    // Deactivated before the recorder is added, so the first OnEnable in the log comes from the
    // manager showing the panel.
    object.SetActive(false);
    static_cast<pr::RectTransform&>(object.GetTransform()).Stretch();
    TPanel& panel = object.AddComponent<TPanel>();
    panel.SetContent(&object);
    object.AddComponent<PanelRecorder>(log, id);
    objects[id] = &object;
    return panel;
}
} // namespace

UIScreen& UIManagerFixture::MakeScreen(const std::string& id) {
    UIScreen& screen = MakePanel<UIScreen>(canvas.GetTransform(), id, log, objects);
    screen.SetScreenName(id);
    screens.push_back(&screen);
    return screen;
}

UIPopup& UIManagerFixture::MakePopup(const std::string& id) {
    UIPopup& popup = MakePanel<UIPopup>(canvas.GetTransform(), id, log, objects);
    popup.SetPopupName(id);
    popups.push_back(&popup);
    return popup;
}

UI& UIManagerFixture::StartManager(const std::string& init, int maxCountHistory,
                                   std::vector<UIPanelTemplate> templates) {
    // Adding the component would otherwise wake the manager at once, with no panels and no initial
    // id. The scope holds that back until this method returns.
    pr::ConstructionScope construction(Scenes().GetLifecycle());
    UI& ui = canvas.GetGameObject().AddComponent<UI>();
    ui.SetInitScreenId(init);
    ui.SetMaxCountHistory(maxCountHistory);
    ui.SetScreens(screens);
    ui.SetPopups(popups);
    ui.SetPanelTemplates(std::move(templates));
    return ui;
}

void UIManagerFixture::RegisterScreenTemplate(const std::string& templateName, const std::string& id,
                                              bool destroyable) {
    // The maker runs after this method has returned, once for each copy, so `id` and `destroyable`
    // are captured by value. Each run points `objects[id]` at the newest copy.
    Scenes().Templates().Register(templateName, [this, id, destroyable](pr::GameObject& root) {
        root.ReplaceTransform<pr::RectTransform>().Stretch();
        UIScreen& screen = root.AddComponent<UIScreen>();
        screen.SetScreenName(id);
        screen.SetContent(&root);
        root.AddComponent<PanelRecorder>(log, id);
        if (destroyable) root.AddComponent<DestroyableRecorder>(log);
        objects[id] = &root;
    });
}

void UIManagerFixture::RecordEvents(UI& ui) {
    ui.OnScreenChanged.Add([this](const std::string& id) { events.push_back("Screen:" + id); });
    ui.OnPopupOpened.Add([this](const std::string& id) { events.push_back("Opened:" + id); });
    ui.OnPopupClosed.Add([this](const std::string& id) { events.push_back("Closed:" + id); });
}

bool UIManagerFixture::IsShown(const std::string& id) const {
    auto found = objects.find(id);
    // An unknown id and a destroyed object both count as not shown, and an active object under an
    // inactive parent does too.
    return found != objects.end() && found->second && found->second->ActiveInHierarchy();
}
