/*
 * Draws one booster entry and turns its button click into OnButtonClick with the entry itself as
 * argument. UpdateView stores the id and unlock flag and passes the stock on to SetCount;
 * LockInGame later reads that flag, so UpdateView has to come first. A part that is not set is
 * skipped wherever it is used.
 */
#include "gameplay/hud/booster/UIWidgetGameBoosterEntryCustom.h"

#include "gameplay/hud/HudTexts.h"

void UIWidgetGameBoosterEntryCustom::OnEnable() {
    if (UIButtonDelayedClick* button = _parts.buttonBooster.Get())
        _clickListener = button->onClick().Connect([this] { OnButtonClick.Invoke(*this); });
    Highlight(false);
}

void UIWidgetGameBoosterEntryCustom::OnDisable() { _clickListener.Disconnect(); }

void UIWidgetGameBoosterEntryCustom::UpdateView(const std::string& boosterId, bool isAvailable, int count,
                                                const std::string& iconSmall) {
    _cachedBoosterId = boosterId;
    _cachedIsAvailable = isAvailable;
    SetInteractable(isAvailable);
    Show(_parts.contentLocked, !isAvailable);
    Show(_parts.contentAvailable, isAvailable);
    // Both images get the same sprite, so LockInGame can swap one for the other without the
    // picture changing.
    if (pr::UIImage* icon = _parts.icon.Get()) icon->SetSprite(iconSmall);
    if (pr::UIImage* icon = _parts.iconInGameLock.Get()) icon->SetSprite(iconSmall);
    SetCount(count);
}

// Stock does not affect whether the button can be pressed: at 0 the no-count content shows and a
// click still reaches the bar, which then asks to acquire the booster.
void UIWidgetGameBoosterEntryCustom::SetCount(int count) {
    _cachedCount = count;
    if (pr::Text* text = _parts.textCount.Get()) text->SetText(HudTexts::Format("{0}", count));
    Show(_parts.contentHasCount, count > 0);
    Show(_parts.contentNoCount, count <= 0);
}

void UIWidgetGameBoosterEntryCustom::SetAvailableFromLevelNumber(int levelNumber) {
    if (pr::Text* text = _parts.textAvailableFromLevelNumber.Get())
        text->SetText(HudTexts::Format("{0}", levelNumber));
}

void UIWidgetGameBoosterEntryCustom::LockInGame(bool isLocked) {
    // Without this return, LockInGame(false) would make an entry that is still locked by level
    // pressable.
    if (!_cachedIsAvailable) return;
    SetInteractable(!isLocked);
    Show(_parts.goUnderlayInGameLock, isLocked);
    if (pr::UIImage* lockIcon = _parts.iconInGameLock.Get()) lockIcon->GetGameObject().SetActive(isLocked);
    if (pr::UIImage* icon = _parts.icon.Get()) icon->GetGameObject().SetActive(!isLocked);
    // The glow goes out on locking and on unlocking alike.
    Highlight(false);
}

void UIWidgetGameBoosterEntryCustom::Highlight(bool isOn) {
    Show(_parts.glow, isOn);
    if (pr::Canvas* canvas = _parts.canvas.Get())
        canvas->SetSortingOrder(isOn ? HighlightedSortingOrder : NormalSortingOrder);
}

void UIWidgetGameBoosterEntryCustom::SetInteractable(bool isInteractable) {
    if (UIButtonDelayedClick* button = _parts.buttonBooster.Get()) button->SetInteractable(isInteractable);
}

pr::RectTransform* UIWidgetGameBoosterEntryCustom::Icon() const {
    const pr::UIImage* icon = _parts.icon.Get();
    return icon ? icon->GetRectTransform() : nullptr;
}

void UIWidgetGameBoosterEntryCustom::Show(const pr::Ref<pr::GameObject>& object, bool isShown) {
    if (pr::GameObject* target = object.Get()) target->SetActive(isShown);
}
