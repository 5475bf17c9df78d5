/*
 * Opens the popup with an empty second argument; without a manager the click only logs an error.
 */
#include "foundation/ui/widgets/UIWidgetDelayedClickOpenPopup.h"

#include "foundation/ui/UI.h"
#include "foundation/ui/widgets/PopupWidgetSupport.h"

void UIWidgetDelayedClickOpenPopup::OnButtonClicked() {
    if (UI* ui = FindUIManager(_popupName)) ui->OpenPopup(_popupName, {});
}
