/*
 * Keeps a set of the listed popups that are open and derives the content's visibility from it.
 * Subscribing fills the set from the manager's present state, and its opened and closed events
 * then insert and erase names. Disabling unsubscribes, empties the set and shows the content.
 */
#include "foundation/ui/widgets/UIWidgetChangeContentOnPopupOpen.h"

#include "foundation/ui/StringUtility.h"
#include "foundation/ui/UI.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

void UIWidgetChangeContentOnPopupOpen::SetContentList(const std::vector<pr::GameObject*>& content) {
    _contentList.assign(content.begin(), content.end());
}

void UIWidgetChangeContentOnPopupOpen::OnEnable() { Subscribe(); }

void UIWidgetChangeContentOnPopupOpen::Update() {
    if (!_subscribed) Subscribe();
}

void UIWidgetChangeContentOnPopupOpen::Subscribe() {
    UI* ui = UI::Instance();
    // OnEnable and Update both come here, and the flag keeps the handlers from being added twice.
    if (!ui || _subscribed) return;
    ui->OnPopupOpened.Add({this, &UIWidgetChangeContentOnPopupOpen::OnPopupOpened});
    ui->OnPopupClosed.Add({this, &UIWidgetChangeContentOnPopupOpen::OnPopupClosed});
    _subscribed = true;
    // Popups opened before the handlers were added sent no event here, so they are read from the
    // manager.
    TakeOpenPopupsFrom(*ui);
}

void UIWidgetChangeContentOnPopupOpen::TakeOpenPopupsFrom(const UI& ui) {
    for (const PopupNameWrapper& entry : _popupNameList)
        if (ui.IsPopupShown(entry.PopupName)) _openedTargetPopups.insert(entry.PopupName);
    // Only ever hides: with no listed popup shown, the content keeps the state it had.
    if (!_openedTargetPopups.empty()) SetContentActive(false);
}

void UIWidgetChangeContentOnPopupOpen::OnDisable() {
    // The handlers point at this object, so they are taken off a manager that still runs; if it
    // has gone, there is nothing to remove them from.
    if (UI* ui = UI::Instance(); ui && _subscribed) {
        ui->OnPopupOpened.Remove({this, &UIWidgetChangeContentOnPopupOpen::OnPopupOpened});
        ui->OnPopupClosed.Remove({this, &UIWidgetChangeContentOnPopupOpen::OnPopupClosed});
    }
    _subscribed = false;
    _openedTargetPopups.clear();
    SetContentActive(true);
}

bool UIWidgetChangeContentOnPopupOpen::IsListed(const std::string& popupName) const {
    return std::any_of(
        _popupNameList.begin(), _popupNameList.end(), [&popupName](const PopupNameWrapper& entry) {
            return StringUtility::Equals(entry.PopupName, popupName, StringComparison::Ordinal);
        });
}

void UIWidgetChangeContentOnPopupOpen::OnPopupOpened(const std::string& popupName) {
    if (!IsListed(popupName)) return;
    _openedTargetPopups.insert(popupName);
    SetContentActive(false);
}

void UIWidgetChangeContentOnPopupOpen::OnPopupClosed(const std::string& popupName) {
    if (!IsListed(popupName)) return;
    // With A and B listed, opening A, A and B leaves two names; closing A leaves B, so the content
    // stays hidden until B closes as well.
    _openedTargetPopups.erase(popupName);
    if (_openedTargetPopups.empty()) SetContentActive(true);
}

void UIWidgetChangeContentOnPopupOpen::SetContentActive(bool active) {
    for (const auto& content : _contentList)
        if (pr::GameObject* object = content.Get()) object->SetActive(active);
}
