#pragma once

#include "platform/signal/Signal.h"
#include "platform/ui/Selectable.h"

namespace pr {

/// A control that raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<>& OnClick() { return _onClick; }
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    Signal<> _onClick;
};

} // namespace pr
