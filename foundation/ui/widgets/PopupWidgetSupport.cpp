/*
 * Shared lookup for the popup widgets, which test the result and skip their action on null; the
 * error names the popup concerned.
 */
#include "foundation/ui/widgets/PopupWidgetSupport.h"

#include "foundation/ui/UI.h"
#include "foundation/utilities/log/QDLog.h"

UI* FindUIManager(const std::string& popupName) {
    UI* ui = UI::Instance();
    if (!ui)
        QDLog::LogError("No UI manager runs; the popup \"" + popupName + "\" is left as it is",
                        DebugColor::Red);
    return ui;
}
