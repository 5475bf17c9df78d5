/*
 * Fills the panel with the consent manager's state and redraws it when the form's availability
 * changes. Refresh builds the rows and remembers the availability it showed; Update compares that
 * with the present value.
 */
#include "sdk/core/debug/ConsentManagerDebugPanel.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/IConsentManager.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

namespace {
std::string YesNo(bool value) { return value ? "yes" : "no"; }
} // namespace

IConsentManager* ConsentManagerDebugPanel::Manager() {
    // A lookup that found nothing is tried again on the next call, so a manager bound after the
    // panel was made is still found.
    if (!_consentManager) _consentManager = Quendel::GetServiceLocator().Resolve<IConsentManager>();
    return _consentManager;
}

void ConsentManagerDebugPanel::Initialize() { Refresh(); }

void ConsentManagerDebugPanel::Update() {
    IConsentManager* manager = Manager();
    // An empty remembered value differs from both true and false, so a manager found after the
    // "not bound" row was shown causes a redraw.
    if (manager && _shownFormAvailable != manager->IsConsentFormAvailable()) Refresh();
}

void ConsentManagerDebugPanel::Refresh() {
    if (!Quendel::GetSettings()._privacyPolicySettings._useAdMobConsentForn) {
        Show("Consent manager", {});
        return;
    }
    IConsentManager* manager = Manager();
    const char* panel = "Consent manager";
    if (!manager) {
        Show(panel, {{panel, "Consent manager", "not bound"}});
        return;
    }
    _shownFormAvailable = manager->IsConsentFormAvailable();
    Show(panel, {{panel, "Consent can be changed", YesNo(manager->IsUserConsentMutable())},
                 {panel, "Consent form available", YesNo(*_shownFormAvailable)},
                 {panel, "Plugin version", manager->PluginVersion()}});
}

} // namespace quendel
