#include "gameplay/hud/booster/BoosterScreenWithHoleAndButton.h"

void BoosterScreenWithHoleAndButton::SetButtonCallback(std::function<void()> callback) {
    _clickAction = callback ? std::move(callback) : [] {};
}

void BoosterScreenWithHoleAndButton::OnEnable() {
    UIButtonDelayedClick* button = _activateButton.Get();
    if (!button || _isListening) return;
    _clickListener = button->onClick().AddListener([this] { OnActivateButtonClick(); });
    _isListening = true;
}

void BoosterScreenWithHoleAndButton::OnDisable() {
    if (UIButtonDelayedClick* button = _activateButton.Get(); button && _isListening)
        button->onClick().RemoveListener(_clickListener);
    _isListening = false;
    _clickAction = [] {};
}

void BoosterScreenWithHoleAndButton::OnActivateButtonClick() {
    // Taken out before it runs, so a second click in the same showing does nothing.
    std::function<void()> action = std::exchange(_clickAction, [] {});
    action();
}
