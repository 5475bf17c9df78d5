/*
 * Adds a one-shot action to the overlay: the click handler is connected while the overlay is
 * enabled, and disabling it disconnects the handler and drops the action. A callback therefore has
 * to be set anew for each showing.
 */
#pragma once

#include "foundation/ui/widgets/UIButtonDelayedClick.h"
#include "gameplay/hud/booster/BoosterScreenWithHole.h"
#include "platform/signal/ScopedConnection.h"

#include <functional>

/// A booster overlay with an activate button: the button runs the overlay's action once per
/// showing.
class BoosterScreenWithHoleAndButton : public BoosterScreenWithHole {
public:
    BoosterScreenWithHoleAndButton(pr::Ref<pr::RectTransform> hole,
                                   pr::Ref<UIButtonDelayedClick> activateButton)
        : BoosterScreenWithHole(std::move(hole)), _activateButton(std::move(activateButton)) {}

    void SetButtonCallback(std::function<void()> callback);
    UIButtonDelayedClick* ActivateButton() const { return _activateButton.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnActivateButtonClick();

    pr::Ref<UIButtonDelayedClick> _activateButton;
    // Holds a do-nothing function instead of an empty one, because calling an empty std::function
    // throws.
    std::function<void()> _clickAction = [] {};
    pr::ScopedConnection _clickListener;
    // Keeps a repeated OnEnable from connecting a second time.
    bool _isListening = false;
};
