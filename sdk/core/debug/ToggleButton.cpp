/*
 * Keeps an on/off state that clicks and code change through one setter, which stores the value,
 * colours the image and then tells the listeners.
 */
#include "sdk/core/debug/ToggleButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"

namespace quendel {

void ToggleButton::Awake() {
    Recolour();
    if (pr::Button* button = GetGameObject().GetComponent<pr::Button>())
        _click = button->OnClick().Connect([this] { SetIsEnabled(!_isEnabled); });
}

void ToggleButton::SetIsEnabled(bool value) {
    // Setting the present value again raises no event, so a handler that writes the value back
    // does not loop.
    if (value == _isEnabled) return;
    _isEnabled = value;
    Recolour();
    _onIsEnabledChanged.Invoke(value);
}

void ToggleButton::Recolour() {
    if (pr::UIImage* image = GetGameObject().GetComponent<pr::UIImage>())
        image->SetColor(_isEnabled ? pr::Color(0, 1, 0) : pr::Color(1, 0, 0));
}

} // namespace quendel
