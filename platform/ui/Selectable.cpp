/*
 * Derives one state from the interactable flag, the canvas groups and two pointer flags, and tints
 * the target graphic to match. The pointer handlers only change their flag and then call
 * ApplyTransition, which works the state out afresh, so no state is stored that could go stale.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace pr {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    // Remembers that a choice was made, even a null one, so that Awake does not replace it with
    // the object's own graphic.
    _targetChosen = true;
    ApplyTransition();
}

Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Disabled wins over both flags. A press dragged off the control shows Normal, and Pressed
    // again if the pointer returns before release.
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press on a disabled control is not recorded, so enabling it under a held pointer gives
    // Highlighted.
    if (IsInteractable()) _pointerDown = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pointerDown = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _pointerInside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _pointerInside = false;
    ApplyTransition();
}

void Selectable::Awake() {
    if (!_targetChosen) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Without this reset, a control disabled under the pointer would come back still hovered or
    // pressed.
    _pointerDown = false;
    _pointerInside = false;
    if (Graphic* graphic = _targetGraphic.Get(); graphic && _transition == Transition::ColorTint)
        graphic->SetTint(Color::White());
}

void Selectable::ApplyTransition() {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic || _transition != Transition::ColorTint) return;
    switch (CurrentState()) {
    case SelectionState::Normal:
        graphic->SetTint(_colors.normal);
        break;
    case SelectionState::Highlighted:
        graphic->SetTint(_colors.highlighted);
        break;
    case SelectionState::Pressed:
        graphic->SetTint(_colors.pressed);
        break;
    case SelectionState::Disabled:
        graphic->SetTint(_colors.disabled);
        break;
    }
}

} // namespace pr
