#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIAction.h"

namespace pr {

/// A control that raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIAction<>& OnClick() { return _onClick; }
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    UIAction<> _onClick;
};

} // namespace pr
