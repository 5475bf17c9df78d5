#include "gameplay/hud/booster/BoosterScreenWithHoleAndButton.h"

void BoosterScreenWithHoleAndButton::SetButtonCallback(std::function<void()> callback) {
    _clickAction = callback ? std::move(callback) : [] {};
}

void BoosterScreenWithHoleAndButton::OnEnable() {
    UIButtonDelayedClick* button = _activateButton.Get();
    if (!button || _isListening) return;
    _clickListener = button->onClick().Connect([this] { OnActivateButtonClick(); });
    _isListening = true;
}

void BoosterScreenWithHoleAndButton::OnDisable() {
    _clickListener.Disconnect();
    _isListening = false;
    _clickAction = [] {};
}

void BoosterScreenWithHoleAndButton::OnActivateButtonClick() {
    // Taken out before it runs, so a second click in the same showing does nothing.
    std::function<void()> action = std::exchange(_clickAction, [] {});
    action();
}
