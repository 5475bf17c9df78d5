/*
 * Runs the interface's screens and popups from one live manager. `OpenPanel` is the path for every
 * screen: it checks that the id can open, records it in the history, starts hiding the top of the
 * stack, then takes the panel from the stack, the cache or a template and shows it. The stack
 * serves going back, while the history is a bounded log of opened ids; popups have their own list
 * and touch neither. Shows and hides are started as routines and not awaited by the opening and
 * closing calls, so a panel may be gone by the time its reference is read.
 */
#include "foundation/ui/UI.h"

#include "foundation/ui/IDataConsumer.h"
#include "foundation/ui/IDestroyable.h"
#include "foundation/ui/StringUtility.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIScreen.h"
#include "foundation/utilities/log/QDLog.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/tasks/Flows.h"

#include <algorithm>

namespace {
pr::Ref<UI> g_instance;

bool SameId(const std::string& a, const std::string& b) {
    return StringUtility::Equals(a, b, StringComparison::Ordinal);
}
} // namespace

IPanel* UI::PanelEntry::Get() const { return dynamic_cast<IPanel*>(component.Get()); }

UI* UI::Instance() { return g_instance.Get(); }

UI::PanelEntry UI::EntryOf(IPanel& panel) {
    // The id is kept beside the component, so entries are matched without touching a panel that
    // may be gone.
    return {pr::Ref<pr::Component>(dynamic_cast<pr::Component*>(&panel)), panel.Id()};
}

std::vector<UI::PanelEntry> UI::EntriesOf(const std::vector<pr::Ref<pr::Component>>& panels) {
    std::vector<PanelEntry> entries;
    for (const auto& component : panels)
        if (auto* panel = dynamic_cast<IPanel*>(component.Get())) entries.push_back(EntryOf(*panel));
    return entries;
}

void UI::SetScreens(const std::vector<UIScreen*>& screens) {
    _screens.assign(screens.begin(), screens.end());
}

void UI::SetPopups(const std::vector<UIPopup*>& popups) { _popups.assign(popups.begin(), popups.end()); }

void UI::Awake() {
    // A second manager must return before it takes over `g_instance` or opens a screen.
    if (UI* existing = g_instance.Get(); existing && existing != this) {
        QDLog::LogWarning("UI: a second manager was created; it removes itself and the first one stays");
        GetGameObject().Destroy();
        return;
    }
    g_instance = this;
    Initialise();
}

void UI::Initialise() {
    // Scenes load additively and the game never unloads the manager's scene, so the manager lives
    // through every later scene load without being moved.
    _canvas = GetComponent<pr::Canvas>();
    _stack.clear();
    _history.clear();
    // The caches are filled here, so a later `SetScreens` or `SetPopups` alone does not change
    // what can be opened.
    _cachedScreenPanels = EntriesOf(_screens);
    _cachedPopupPanels = EntriesOf(_popups);
    _initialised = true;
    OpenPanel(_initScreenId, {});
}

void UI::OpenScreen(const std::string& id, const std::any& dataProvider) { OpenPanel(id, dataProvider); }

void UI::OpenPanel(const std::string& id, const std::any& dataProvider) {
    if (!CanOpen(id)) {
        // Hiding the current screen for an id that opens nothing would leave the player on a
        // hidden screen; it stays shown, and listeners still hear of the request.
        QDLog::LogError("UI: no screen, cached panel or template has the id \"" + id +
                            "\"; the current screen stays shown",
                        DebugColor::Red);
        OnScreenChanged.Invoke(id);
        return;
    }
    AppendHistory(id);
    if (!_stack.empty()) {
        const PanelEntry& top = _stack.back();
        // The routine holds its own reference to the component, because `FindPanel` below may
        // erase the entry that `top` refers to. Reopening the top id hides nothing.
        if (!SameId(top.id, id) && top.component) pr::StartRoutine(*this, HidePanel(top.component, this));
    }
    PanelEntry found = FindPanel(id);
    if (IPanel* panel = found.Get()) {
        _stack.push_back(found);
        GiveData(*panel, dataProvider);
        SetPanelActive(*panel);
        ShowPanel(*panel);
    } else if (IPanel* created = InstantiatePanel(id)) {
        PanelEntry entry = EntryOf(*created);
        _cachedScreenPanels.push_back(entry);
        _stack.push_back(entry);
        // A created panel is activated before it receives its data, a found one after.
        SetPanelActive(*created);
        GiveData(*created, dataProvider);
        ShowPanel(*created);
    }
    OnScreenChanged.Invoke(id);
}

bool UI::CanOpen(const std::string& id) const {
    // An entry whose panel was destroyed does not count; its id can still open through a template.
    auto live = [&id](const PanelEntry& entry) { return SameId(entry.id, id) && entry.component; };
    if (std::any_of(_stack.begin(), _stack.end(), live)) return true;
    if (std::any_of(_cachedScreenPanels.begin(), _cachedScreenPanels.end(), live)) return true;
    pr::SceneManager* scenes = pr::SceneManager::TryCurrent();
    return std::any_of(_panelTemplates.begin(), _panelTemplates.end(), [&](const UIPanelTemplate& entry) {
        return SameId(entry.Id, id) && scenes && scenes->Templates().Has(entry.TemplateName);
    });
}

void UI::AppendHistory(const std::string& id) {
    _history.push_back(id);
    // With a limit of 2, opening A, B and C leaves B and C. Repeated ids are kept, and going back
    // adds an entry too.
    if (static_cast<int>(_history.size()) > _maxCountHistory) _history.erase(_history.begin());
}

// A panel found on the stack is taken off with all above it: with A, B, C, finding B leaves A, and
// `OpenPanel` pushes B again. The cache is searched only for an id that is not on the stack.
UI::PanelEntry UI::FindPanel(const std::string& id) {
    auto inStack =
        std::find_if(_stack.begin(), _stack.end(), [&id](const PanelEntry& e) { return SameId(e.id, id); });
    if (inStack != _stack.end()) {
        PanelEntry found = *inStack;
        _stack.erase(inStack, _stack.end());
        return found;
    }
    for (const PanelEntry& cached : _cachedScreenPanels)
        if (SameId(cached.id, id)) return cached;
    return {};
}

IPanel* UI::InstantiatePanel(const std::string& id) {
    auto entry = std::find_if(_panelTemplates.begin(), _panelTemplates.end(),
                              [&id](const UIPanelTemplate& t) { return SameId(t.Id, id); });
    if (entry == _panelTemplates.end()) return nullptr;
    pr::Transform* parent = _canvas ? &_canvas->GetTransform() : &GetTransform();
    pr::GameObject* copy = pr::Instantiate(entry->TemplateName, parent);
    if (!copy) return nullptr;
    IPanel* panel = copy->GetComponent<IPanel>();
    // The panel is stored under its own id, so a copy with a different id would not be found by
    // the requested one; it is destroyed instead.
    if (!panel || !SameId(panel->Id(), id)) {
        QDLog::LogError("UI: the template \"" + entry->TemplateName + "\" does not make the panel \"" + id +
                            "\"",
                        DebugColor::Red);
        copy->Destroy();
        return nullptr;
    }
    return panel;
}

void UI::ShowPanel(IPanel& panel) { pr::StartRoutine(*this, panel.Show()); }

void UI::SetPanelActive(IPanel& panel) {
    if (!panel.PanelObject().ActiveSelf()) panel.PanelObject().SetActive(true);
}

void UI::GiveData(IPanel& panel, const std::any& dataProvider) {
    // An empty context is not delivered, so a panel reopened by `ScreenBack` gets no `SetData`
    // call.
    if (!dataProvider.has_value()) return;
    if (auto* consumer = panel.GetComponent<IDataConsumer>()) consumer->SetData(dataProvider);
}

pr::Task<void> UI::HidePanel(pr::Ref<pr::Component> panelComponent, pr::Ref<UI> manager) {
    auto* panel = dynamic_cast<IPanel*>(panelComponent.Get());
    if (!panel || !panel->PanelObject().ActiveInHierarchy()) co_return;
    auto* destroyable = panel->GetComponent<IDestroyable>();
    // The panel leaves the cache before the wait, so an open during the hide does not take it from
    // there.
    if (destroyable && manager) manager->ForgetScreen(*panelComponent);
    pr::Ref<pr::GameObject> object(panel->PanelObject());
    co_await panel->Hide();
    if (!destroyable) co_return;
    // The panel may have been destroyed during the wait, so it is looked up again; the older
    // `destroyable` pointer serves only as a flag.
    if (auto* still = dynamic_cast<IPanel*>(panelComponent.Get())) {
        if (auto* live = still->GetComponent<IDestroyable>()) live->Destroy();
    }
    if (pr::GameObject* gone = object.Get()) gone->Destroy();
}

void UI::ForgetScreen(const pr::Component& panel) {
    std::erase_if(_cachedScreenPanels, [&panel](const PanelEntry& e) { return e.component.Get() == &panel; });
}

// With A, B on the stack the current id is B, so A opens and the stack becomes A. Without a
// different id below, nothing happens.
void UI::ScreenBack() {
    std::string current = CurrentScreenId();
    for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
        if (!SameId(it->id, current)) {
            // The id is copied because `OpenPanel` erases the stack entry that holds it and still
            // uses the id afterwards.
            OpenPanel(std::string(it->id), {});
            return;
        }
    }
}

std::string UI::CurrentScreenId() const { return _stack.empty() ? std::string() : _stack.back().id; }

// The front is the oldest id still kept; with two entries held it is the one opened before the
// last.
std::string UI::GetPreviousScreenId() const { return _history.empty() ? std::string() : _history.front(); }

const UI::PanelEntry* UI::FindPopup(const std::string& id) const {
    for (const PanelEntry& popup : _cachedPopupPanels)
        if (SameId(popup.id, id)) return &popup;
    return nullptr;
}

void UI::OpenPopup(const std::string& popupId, const std::any& dataProvider) {
    const PanelEntry* entry = FindPopup(popupId);
    IPanel* popup = entry ? entry->Get() : nullptr;
    // An unknown or destroyed popup is ignored and raises no event.
    if (!popup) return;
    GiveData(*popup, dataProvider);
    ShowPanel(*popup);
    // Raised once the show has been started, without waiting for the routine to finish;
    // `ClosePopup` does the same with the hide.
    OnPopupOpened.Invoke(popupId);
}

void UI::ClosePopup(const std::string& popupId) {
    const PanelEntry* entry = FindPopup(popupId);
    IPanel* popup = entry ? entry->Get() : nullptr;
    if (!popup) return;
    pr::StartRoutine(*this, popup->Hide());
    OnPopupClosed.Invoke(popupId);
}

bool UI::IsPopupShown(const std::string& popupId) const {
    const PanelEntry* entry = FindPopup(popupId);
    IPanel* popup = entry ? entry->Get() : nullptr;
    // A popup under an inactive parent counts as not shown, even if its own object is switched on.
    return popup && popup->PanelObject().ActiveInHierarchy();
}
