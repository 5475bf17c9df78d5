/*
 * Holds an on / off state and mirrors it in whether its graphic is enabled.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace pr {

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) return;
    // State and graphic change before the event, so listeners see both up to date.
    SetIsOnWithoutNotify(value);
    _onValueChanged.Emit(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

} // namespace pr
