#pragma once

#include "foundation/ui/widgets/UIButtonDelayedClick.h"
#include "foundation/ui/widgets/UIWidgetButtonListener.h"

#include <string>

/// Closes a popup by name at the delayed click of its button, then plays "ClickedClosePopup".
class UIWidgetDelayedClickClosePopup : public UIWidgetButtonListener<UIButtonDelayedClick> {
public:
    void SetPopupNameToClose(std::string name) { _popupNameToClose = std::move(name); }
    void SetButtonClose(UIButtonDelayedClick* button) { SetListenedButton(button); }
    void SetIsPlayVibration(bool value) { _isPlayVibration = value; }

protected:
    void OnButtonClicked() override;

private:
    std::string _popupNameToClose;
    bool _isPlayVibration = true;
};
