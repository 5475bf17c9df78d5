#pragma once

#include "foundation/ui/widgets/UIWidgetButtonListener.h"
#include "platform/ui/Button.h"

#include <string>

/// Closes a popup by name when its plain button is clicked.
class UIWidgetClosePopup : public UIWidgetButtonListener<pr::Button> {
public:
    void SetPopupNameToClose(std::string name) { _popupNameToClose = std::move(name); }
    void SetButtonClose(pr::Button* button) { SetListenedButton(button); }

protected:
    void OnButtonClicked() override;

private:
    std::string _popupNameToClose;
};
