/*
 * The vibration follows the close request but does not depend on it: it is asked for even when no
 * UI manager was found.
 */
#include "foundation/ui/widgets/UIWidgetDelayedClickClosePopup.h"

#include "foundation/ui/UI.h"
#include "foundation/ui/widgets/IVibrationsService.h"
#include "foundation/ui/widgets/PopupWidgetSupport.h"

void UIWidgetDelayedClickClosePopup::OnButtonClicked() {
    if (UI* ui = FindUIManager(_popupNameToClose)) ui->ClosePopup(_popupNameToClose);
    if (_isPlayVibration) PlayVibration("ClickedClosePopup");
}
