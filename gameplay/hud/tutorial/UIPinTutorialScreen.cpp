/*
 * Leads the player through moving a pin by switching between two states: pin outlined with the
 * finger shown, and slot outlined with the slot finger shown. Initialize enters the first, the
 * pin's OnPinMoveStart the second, and OnFreeRopesCheckComplete goes back to the first, until
 * OnAllRopesRemoved ends the lesson. Pin, slot and field are held as references that are checked
 * on use.
 */
#include "gameplay/hud/tutorial/UIPinTutorialScreen.h"

#include "platform/scene/GameObject.h"

void UIPinTutorialScreen::Initialize(TutorialGameFieldManager& gameFieldManager, pr::CameraComponent* cam,
                                     float scale) {
    // Comes first because it detaches through the old pin and field, which the lines below
    // replace.
    Unsubscribe();
    _gameFieldManager = pr::Ref<TutorialGameFieldManager>(gameFieldManager);
    gameFieldManager.OnAllRopesRemoved.Add({this, &UIPinTutorialScreen::OnAllRopesRemoved});
    gameFieldManager.OnFreeRopesCheckComplete.Add({this, &UIPinTutorialScreen::OnFreeRopesCheckComplete});
    _cam = pr::Ref<pr::CameraComponent>(cam);
    _canvasScaleFactor = scale;
    _pin = pr::Ref<RopePin>(gameFieldManager.TutorialPin());
    _slot = pr::Ref<PinSlot>(gameFieldManager.TutorialSlot());
    if (RopePin* pin = _pin.Get()) {
        pin->OnPinMoveStart.Add({this, &UIPinTutorialScreen::OnPinMoveStart});
        _pinTutorialOutline =
            pr::Ref<TutorialOutline>(pin->GetGameObject().GetComponentInChildren<TutorialOutline>(true));
    }
    if (PinSlot* slot = _slot.Get())
        _slotTutorialOutline =
            pr::Ref<TutorialOutline>(slot->GetGameObject().GetComponentInChildren<TutorialOutline>(true));
    SetOutline(_pinTutorialOutline, true);
    SetOutline(_slotTutorialOutline, false);
    ShowFingerAtPin();
}

void UIPinTutorialScreen::ShowFingerAtPin() {
    RopePin* pin = _pin.Get();
    PinSlot* slot = _slot.Get();
    // Needs both pin and slot, as the finger is set up with both; the slot finger is hidden either
    // way.
    if (UITutorialFinger* finger = _finger.Get(); finger && pin && slot) {
        finger->Initialize(*pin, slot->GetTransform(), _cam.Get(), _canvasScaleFactor);
        ShowObject(finger, true);
    }
    ShowObject(_slotFinger.Get(), false);
}

void UIPinTutorialScreen::OnPinMoveStart(RopePin&) {
    SetOutline(_pinTutorialOutline, false);
    SetOutline(_slotTutorialOutline, true);
    ShowObject(_finger.Get(), false);
    UITutorialSlotFinger* slotFinger = _slotFinger.Get();
    PinSlot* slot = _slot.Get();
    // The outlines have switched by now, so a missing slot finger costs just the finger.
    if (!slotFinger || !slot) return;
    slotFinger->Initialize(*slot, _slotTutorialOutline.Get(), _cam.Get(), _canvasScaleFactor);
    ShowObject(slotFinger, true);
}

void UIPinTutorialScreen::OnFreeRopesCheckComplete() {
    SetOutline(_pinTutorialOutline, true);
    SetOutline(_slotTutorialOutline, false);
    ShowFingerAtPin();
}

void UIPinTutorialScreen::OnAllRopesRemoved() {
    SetOutline(_pinTutorialOutline, false);
    SetOutline(_slotTutorialOutline, false);
    Unsubscribe();
    ShowObject(_finger.Get(), false);
    ShowObject(_slotFinger.Get(), false);
}

void UIPinTutorialScreen::OnDisable() {
    Unsubscribe();
    ShowObject(_finger.Get(), false);
    ShowObject(_slotFinger.Get(), false);
}

// Also forgets the pin and field, so a second call has nothing to remove and ShowFingerAtPin shows
// no finger until Initialize runs again. The slot and the outlines are kept.
void UIPinTutorialScreen::Unsubscribe() {
    if (RopePin* pin = _pin.Get()) pin->OnPinMoveStart.Remove({this, &UIPinTutorialScreen::OnPinMoveStart});
    if (TutorialGameFieldManager* field = _gameFieldManager.Get()) {
        field->OnAllRopesRemoved.Remove({this, &UIPinTutorialScreen::OnAllRopesRemoved});
        field->OnFreeRopesCheckComplete.Remove({this, &UIPinTutorialScreen::OnFreeRopesCheckComplete});
    }
    _gameFieldManager.Reset();
    _pin.Reset();
}

void UIPinTutorialScreen::SetOutline(const pr::Ref<TutorialOutline>& outline, bool isActive) {
    if (TutorialOutline* live = outline.Get()) live->SetActive(isActive);
}

// Takes null, so callers can pass the result of Get() unchecked.
void UIPinTutorialScreen::ShowObject(pr::Component* component, bool isShown) {
    if (component) component->GetGameObject().SetActive(isShown);
}
