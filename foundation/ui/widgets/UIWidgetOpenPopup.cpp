/*
 * Handles the click by looking up the UI manager for the popup's name; finding none skips the
 * opening but not the vibration.
 */
#include "foundation/ui/widgets/UIWidgetOpenPopup.h"

#include "foundation/ui/UI.h"
#include "foundation/ui/widgets/IVibrationsService.h"
#include "foundation/ui/widgets/PopupWidgetSupport.h"

void UIWidgetOpenPopup::OnButtonClicked() {
    if (UI* ui = FindUIManager(_popupName)) ui->OpenPopup(_popupName, {});
    if (_isPlayVibration) PlayVibration(_vibrationPlaceId);
}
