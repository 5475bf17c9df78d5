/*
 * Lets a click through to the signal only while the control is live and interactable.
 */
#include "platform/ui/Button.h"

namespace pr {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) _onClick.Emit();
}

} // namespace pr
