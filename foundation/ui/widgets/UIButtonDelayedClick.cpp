/*
 * Holds a click back until the release animation is over. A press and a release start the derived
 * class's animations, a click only sets a flag, and OnCompletePointerUp turns that flag into the
 * emitted signal. While the flag is set, a new press starts no animation.
 */
#include "foundation/ui/widgets/UIButtonDelayedClick.h"

#include "foundation/utilities/log/QDLog.h"
#include "platform/scene/GameObject.h"

void UIButtonDelayedClick::Awake() { _button = GetComponent<pr::Button>(); }

pr::Button* UIButtonDelayedClick::TakeButton() {
    // Looked up again in case the button was not there at Awake. A missing one is logged once per
    // widget, since every pointer event comes through here.
    if (!_button) _button = GetComponent<pr::Button>();
    if (!_button && !_reportedMissingButton) {
        _reportedMissingButton = true;
        QDLog::LogError("UIButtonDelayedClick on \"" + GetGameObject().Name() + "\" has no button beside it",
                        DebugColor::Red);
    }
    return _button.Get();
}

bool UIButtonDelayedClick::interactable() {
    pr::Button* button = TakeButton();
    return button && button->Interactable();
}

void UIButtonDelayedClick::SetInteractable(bool value) {
    if (pr::Button* button = TakeButton()) button->SetInteractable(value);
    // A click pending when the button stops taking taps is dropped rather than delivered later.
    if (!value) _isClickRequested = false;
    ActionSetInteractable.Invoke(value);
}

bool UIButtonDelayedClick::CanInteract() {
    pr::Button* button = TakeButton();
    return button && button->IsInteractable();
}

void UIButtonDelayedClick::OnPointerDown(const pr::PointerEventData&) {
    if (CanInteract() && !_isClickRequested) DoPointerDown();
}

void UIButtonDelayedClick::OnPointerUp(const pr::PointerEventData&) {
    if (CanInteract()) DoPointerUp();
}

void UIButtonDelayedClick::OnPointerClick(const pr::PointerEventData&) {
    if (CanInteract()) _isClickRequested = true;
}

void UIButtonDelayedClick::OnCompletePointerUp() {
    bool deliver = _isClickRequested && IsActiveAndEnabled() && CanInteract();
    // Cleared before emitting, so listeners find no click pending, and cleared for a refused click
    // too, so that it is not delivered at a later release.
    _isClickRequested = false;
    if (deliver) _onClick.Emit();
}
