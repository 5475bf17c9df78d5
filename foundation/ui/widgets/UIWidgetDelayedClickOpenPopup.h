#pragma once

#include "foundation/ui/widgets/UIButtonDelayedClick.h"
#include "foundation/ui/widgets/UIWidgetButtonListener.h"

#include <string>

/// Opens a popup by name at the delayed click of its button.
class UIWidgetDelayedClickOpenPopup : public UIWidgetButtonListener<UIButtonDelayedClick> {
public:
    void SetPopupName(std::string name) { _popupName = std::move(name); }
    void SetTargetButton(UIButtonDelayedClick* button) { SetListenedButton(button); }

protected:
    void OnButtonClicked() override;

private:
    std::string _popupName;
};
