/*
 * Builds the booster bar from the economy's list and keeps it in step with messages. OnEnable
 * makes the entries and then registers the message handlers; OnDisable undoes both. Taps arrive in
 * OnEntryClick, which allows one pending request at a time, held in _boosterThatCurrentlyActivated
 * until a MessageUseBoosterResponse, a second tap or ForgetEntries clears it. Count and lock
 * messages are passed to the entries with the same booster id.
 */
#include "gameplay/hud/booster/UIWidgetGameBoostersCustom.h"

#include "foundation/messages/MessageExt.h"
#include "platform/scene/GameObject.h"

void UIWidgetGameBoostersCustom::OnEnable() {
    pr::Transform* parent = _trParentBoosters.Get();
    if (parent) parent->GetGameObject().SetActive(true);
    ForgetEntries();
    if (parent && _entryTemplate) {
        for (const BoosterEntryConfig& config : _economy.BoostersList()) {
            UIWidgetGameBoosterEntryCustom& entry = _entryTemplate(*parent);
            const bool isAvailable = _economy.IsBoosterAvailable(config);
            entry.UpdateView(config.BoosterId, isAvailable, _economy.GetBoosterCount(config.BoosterId),
                             config.IconSmall);
            if (!isAvailable) entry.SetAvailableFromLevelNumber(config.AvailableFromLevelNumber);
            _cachedBoosterWidgets.emplace_back(entry);
            entry.OnButtonClick.Add({this, &UIWidgetGameBoostersCustom::OnEntryClick});
        }
    }
    MessageExt::RegisterHandler<MessageBoosterCountUpdated>(*this);
    MessageExt::RegisterHandler<MessageGameLockBooster>(*this);
    MessageExt::RegisterHandler<MessageUseBoosterResponse>(*this);
    MessageExt::RegisterHandler<TutorialScreenShowMessage>(*this);
}

void UIWidgetGameBoostersCustom::OnDisable() {
    MessageExt::UnRegisterHandler<MessageBoosterCountUpdated>(*this);
    MessageExt::UnRegisterHandler<MessageGameLockBooster>(*this);
    MessageExt::UnRegisterHandler<MessageUseBoosterResponse>(*this);
    MessageExt::UnRegisterHandler<TutorialScreenShowMessage>(*this);
    // Has to run before the entries are destroyed, since a listener can only be removed through a
    // reference that is still live.
    ForgetEntries();
    // Destroyed where they are, last first: detaching them would make new roots of objects that
    // may already be going with the whole scene.
    if (pr::Transform* parent = _trParentBoosters.Get()) {
        pr::GameObject& container = parent->GetGameObject();
        // Counts down, so removing a child cannot shift those still to visit: 3 children give 2,
        // 1, 0, and an empty container ends at the first test.
        for (size_t i = container.ChildCount(); i-- > 0;) {
            pr::GameObject& entry = container.GetChild(i);
            entry.SetActive(false);
            pr::Destroy(entry);
        }
    }
}

// A request still pending is dropped here without a cancel message.
void UIWidgetGameBoostersCustom::ForgetEntries() {
    for (const pr::Ref<UIWidgetGameBoosterEntryCustom>& entry : _cachedBoosterWidgets)
        if (UIWidgetGameBoosterEntryCustom* live = entry.Get())
            live->OnButtonClick.Remove({this, &UIWidgetGameBoostersCustom::OnEntryClick});
    _boosterThatCurrentlyActivated.Reset();
    _cachedBoosterWidgets.clear();
}

// With A at stock 2 and B at 1, a tap on A requests it and lights it, a tap on B is then ignored,
// and a second tap on A cancels. The stock test comes first, so an entry at 0 asks to acquire even
// while another is pending.
void UIWidgetGameBoostersCustom::OnEntryClick(UIWidgetGameBoosterEntryCustom& entry) {
    if (entry.Count() <= 0) {
        _economy.RequestAcquireBooster(entry.BoosterId());
        return;
    }
    UIWidgetGameBoosterEntryCustom* active = _boosterThatCurrentlyActivated.Get();
    if (!active) {
        _economy.RequestUseBooster(entry.BoosterId());
        _boosterThatCurrentlyActivated = pr::Ref<UIWidgetGameBoosterEntryCustom>(entry);
        entry.Highlight(true);
        return;
    }
    if (active != &entry) return;
    entry.Highlight(false);
    // Cleared before the message goes out, so code that reacts to it finds no active entry.
    _boosterThatCurrentlyActivated.Reset();
    MessageBoosterUIActivationCanceled canceled;
    canceled.BoosterID = entry.BoosterId();
    MessageExt::DispatchMessage(canceled);
}

template <class F> void UIWidgetGameBoostersCustom::ForEntriesOf(const std::string& boosterId, F action) {
    for (const pr::Ref<UIWidgetGameBoosterEntryCustom>& entry : _cachedBoosterWidgets)
        if (UIWidgetGameBoosterEntryCustom* live = entry.Get(); live && live->BoosterId() == boosterId)
            action(*live);
}

void UIWidgetGameBoostersCustom::Handle(MessageBoosterCountUpdated& message) {
    ForEntriesOf(message.BoosterId,
                 [&](UIWidgetGameBoosterEntryCustom& entry) { entry.SetCount(message.Count); });
}

void UIWidgetGameBoostersCustom::Handle(MessageGameLockBooster& message) {
    ForEntriesOf(message.BoosterId,
                 [&](UIWidgetGameBoosterEntryCustom& entry) { entry.LockInGame(message.IsLocked); });
}

// The response's content is not read: whatever it carries, the pending request ends.
void UIWidgetGameBoostersCustom::Handle(MessageUseBoosterResponse&) {
    if (UIWidgetGameBoosterEntryCustom* active = _boosterThatCurrentlyActivated.Get())
        active->Highlight(false);
    _boosterThatCurrentlyActivated.Reset();
}

// Lights the first live entry with this id but does not make it the active one, so a glow alone
// does not mean a pending request.
void UIWidgetGameBoostersCustom::Handle(TutorialScreenShowMessage message) {
    for (const pr::Ref<UIWidgetGameBoosterEntryCustom>& ref : _cachedBoosterWidgets) {
        UIWidgetGameBoosterEntryCustom* entry = ref.Get();
        if (!entry || entry->BoosterId() != message.BoosterID) continue;
        entry->SetInteractable(false);
        entry->Highlight(true);
        if (!message.OnBoosterUiHandleAction) return;
        pr::RectTransform* rect = entry->Rect();
        pr::RectTransform* icon = entry->Icon();
        // The callback may run after the entry has been destroyed, so it holds a checked reference
        // and not a pointer. It gives back the tap but leaves the glow on.
        pr::Ref<UIWidgetGameBoosterEntryCustom> keep(*entry);
        Callback<void()> done([keep] {
            if (UIWidgetGameBoosterEntryCustom* live = keep.Get()) live->SetInteractable(true);
        });
        message.OnBoosterUiHandleAction(
            rect ? pr::Ref<pr::RectTransform>(*rect) : pr::Ref<pr::RectTransform>{},
            icon ? pr::Ref<pr::RectTransform>(*icon) : pr::Ref<pr::RectTransform>{}, message.BoosterID, done);
        return;
    }
}
