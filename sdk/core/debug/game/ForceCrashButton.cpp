/*
 * Connects a click handler to the button on the same object, which ends the program through the
 * container's AppUtility.
 */
#include "sdk/core/debug/game/ForceCrashButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/utilities/AppUtility.h"

namespace DebugPanel {

void ForceCrashButton::Awake() {
    if (pr::Button* button = GetGameObject().GetComponent<pr::Button>())
        _click = button->OnClick().Connect([] {
            // Looked up at the click, not in Awake, so an AppUtility bound later is still found;
            // with none bound the click does nothing.
            if (auto* app = quendel::Quendel::GetServiceLocator().Resolve<quendel::AppUtility>())
                app->ForceCrash("Fatal error forced from the debug console");
        });
}

} // namespace DebugPanel
