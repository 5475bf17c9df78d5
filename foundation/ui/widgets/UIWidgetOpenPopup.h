#pragma once

#include "foundation/ui/widgets/UIWidgetButtonListener.h"
#include "platform/ui/Button.h"

#include <string>

/// Opens a popup by name when its plain button is clicked, then plays a haptic place id if asked.
class UIWidgetOpenPopup : public UIWidgetButtonListener<pr::Button> {
public:
    void SetPopupName(std::string name) { _popupName = std::move(name); }
    void SetTargetButton(pr::Button* button) { SetListenedButton(button); }
    void SetIsPlayVibration(bool value) { _isPlayVibration = value; }
    void SetVibrationPlaceId(std::string placeId) { _vibrationPlaceId = std::move(placeId); }

protected:
    void OnButtonClicked() override;

private:
    std::string _popupName;
    bool _isPlayVibration = false;
    std::string _vibrationPlaceId;
};
