#pragma once

#include "foundation/ui/IPanel.h"
#include "foundation/utilities/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <string>
#include <vector>

class UIPopup;
class UIScreen;

/// A screen made from a template on first use: the panel's id and the registered template that
/// builds it.
struct UIPanelTemplate {
    std::string Id;
    std::string TemplateName;
};

/// The one manager of screens and popups for the whole run. Screens are exclusive and kept on a
/// stack with a short history of ids; popups are pre-placed overlays shown and hidden by id. Every
/// screen change and every popup opened or closed is announced by an event carrying the id.
class UI : public pr::Component {
public:
    /// The live manager, or null.
    static UI* Instance();

    // Authored values, set by the layout before the manager wakes.
    void SetInitScreenId(std::string id) { _initScreenId = std::move(id); }
    /// Values below 1 keep one entry.
    void SetMaxCountHistory(int count) { _maxCountHistory = count < 1 ? 1 : count; }
    void SetScreens(const std::vector<UIScreen*>& screens);
    void SetPanelTemplates(std::vector<UIPanelTemplate> templates) { _panelTemplates = std::move(templates); }
    void SetPopups(const std::vector<UIPopup*>& popups);

    void OpenScreen(const std::string& id, const std::any& dataProvider);
    void OpenPanel(const std::string& id, const std::any& dataProvider);
    /// Reopens the screen below the current one; nothing when there is none.
    void ScreenBack();
    /// The id of the screen on top; empty before any screen was opened.
    std::string CurrentScreenId() const;
    /// The oldest id of the history; empty while it is empty.
    std::string GetPreviousScreenId() const;
    const std::vector<std::string>& History() const { return _history; }
    void OpenPopup(const std::string& popupId, const std::any& dataProvider);
    void ClosePopup(const std::string& popupId);
    /// Whether the popup with that id is shown now (false for an unknown id).
    bool IsPopupShown(const std::string& popupId) const;

    Event<const std::string&> OnScreenChanged;
    Event<const std::string&> OnPopupOpened;
    Event<const std::string&> OnPopupClosed;

protected:
    void Awake() override;

private:
    /// A panel known to the manager: a weak handle to its component and the id it had, which is
    /// still known when the panel is gone.
    struct PanelEntry {
        pr::Ref<pr::Component> component;
        std::string id;
        IPanel* Get() const;
    };

    void Initialise();
    static PanelEntry EntryOf(IPanel& panel);
    /// Entries for the live panels of an authored list, with the ids they have now.
    static std::vector<PanelEntry> EntriesOf(const std::vector<pr::Ref<pr::Component>>& panels);
    /// Whether OpenPanel would find or make a live panel for `id`.
    bool CanOpen(const std::string& id) const;
    void AppendHistory(const std::string& id);
    /// The panel with `id` taken off the stack (with everything above it), else from the cache.
    PanelEntry FindPanel(const std::string& id);
    IPanel* InstantiatePanel(const std::string& id);
    void ShowPanel(IPanel& panel);
    const PanelEntry* FindPopup(const std::string& id) const;
    static void SetPanelActive(IPanel& panel);
    static void GiveData(IPanel& panel, const std::any& dataProvider);
    /// Hides a panel; a destroyable one is destroyed once hidden.
    static pr::Task<void> HidePanel(pr::Ref<pr::Component> panel, pr::Ref<UI> manager);
    void ForgetScreen(const pr::Component& panel);

    std::string _initScreenId;
    int _maxCountHistory = 2;
    std::vector<pr::Ref<pr::Component>> _screens;
    std::vector<UIPanelTemplate> _panelTemplates;
    std::vector<pr::Ref<pr::Component>> _popups;
    std::vector<PanelEntry> _cachedPopupPanels;
    pr::Ref<pr::Canvas> _canvas;
    std::vector<PanelEntry> _stack;
    std::vector<std::string> _history;
    std::vector<PanelEntry> _cachedScreenPanels;
    bool _initialised = false;
};
