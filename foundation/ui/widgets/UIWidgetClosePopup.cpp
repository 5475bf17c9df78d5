/*
 * Asks for the manager at each click and closes nothing when there is none.
 */
#include "foundation/ui/widgets/UIWidgetClosePopup.h"

#include "foundation/ui/UI.h"
#include "foundation/ui/widgets/PopupWidgetSupport.h"

void UIWidgetClosePopup::OnButtonClicked() {
    if (UI* ui = FindUIManager(_popupNameToClose)) ui->ClosePopup(_popupNameToClose);
}
