#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"

/// The game's standard button, beside an interface button on the same object: a tap reaches the
/// click listeners only when the release animation has ended, and only when press and release
/// landed on the button while it was interactable.
class UIButtonDelayedClick : public pr::Component,
                             public pr::IPointerDownHandler,
                             public pr::IPointerUpHandler,
                             public pr::IPointerClickHandler {
public:
    /// Raised with the new value whenever `interactable` is set.
    Event<bool> ActionSetInteractable;

    /// The listeners invoked at the delayed click.
    pr::Signal<>& onClick() { return _onClick; }
    /// The button's own interactable state; false without a button.
    bool interactable();
    void SetInteractable(bool value);
    bool IsClickRequested() const { return _isClickRequested; }

    void OnPointerDown(const pr::PointerEventData& eventData) override;
    void OnPointerUp(const pr::PointerEventData& eventData) override;
    void OnPointerClick(const pr::PointerEventData& eventData) override;

protected:
    void Awake() override;
    /// A click pending while the button goes away is dropped, so it never fires later.
    void OnDisable() override { _isClickRequested = false; }
    virtual void DoPointerDown() = 0;
    /// Ends by calling OnCompletePointerUp when its animation is over.
    virtual void DoPointerUp() = 0;
    void OnCompletePointerUp();

private:
    pr::Button* TakeButton();
    /// Interactable, canvas groups above it included.
    bool CanInteract();

    pr::Signal<> _onClick;
    pr::Ref<pr::Button> _button;
    bool _isClickRequested = false;
    bool _reportedMissingButton = false;
};
