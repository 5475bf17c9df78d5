#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <set>
#include <string>
#include <vector>

class UI;

/// One popup name of a widget's list.
struct PopupNameWrapper {
    std::string PopupName;
};

/// Hides its content while any popup of its list is open and shows it again once none is. It
/// counts the listed popups that are open, not the openings: the manager announces a popup opened
/// again while open a second time, yet one close hides it, and counting openings would then leave
/// the content hidden with no popup left to close. For the same reason it forgets what it counted
/// when disabled (it hears no closes then) and, when enabled, starts from the listed popups that
/// are shown at that moment.
class UIWidgetChangeContentOnPopupOpen : public pr::Component {
public:
    void SetContentList(const std::vector<pr::GameObject*>& content);
    void SetPopupNameList(std::vector<PopupNameWrapper> names) { _popupNameList = std::move(names); }
    /// How many listed popups are open now.
    int OpenedTargetPopupsCount() const { return static_cast<int>(_openedTargetPopups.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The manager may wake after this widget; it starts following it as soon as it runs.
    void Update() override;

private:
    void Subscribe();
    /// The listed popups shown now, with the content hidden when there is one.
    void TakeOpenPopupsFrom(const UI& ui);
    void OnPopupOpened(const std::string& popupName);
    void OnPopupClosed(const std::string& popupName);
    bool IsListed(const std::string& popupName) const;
    void SetContentActive(bool active);

    std::vector<pr::Ref<pr::GameObject>> _contentList;
    std::vector<PopupNameWrapper> _popupNameList;
    std::set<std::string> _openedTargetPopups;
    bool _subscribed = false;
};
