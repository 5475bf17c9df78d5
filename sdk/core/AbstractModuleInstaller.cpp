/*
 * Decides whether a module gets installed and, if so, binds it before queuing its start-up.
 */
#include "sdk/core/AbstractModuleInstaller.h"

#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

const CoreSettings* AbstractModuleInstaller::GetCoreSettings() {
    // A failed lookup leaves the pointer null, so the next call tries again.
    if (!_coreSettings) _coreSettings = ServiceLocator().Resolve<CoreSettings>();
    return _coreSettings;
}

void AbstractModuleInstaller::Install() {
    if (!IsModuleNeedToBeInstalled()) return;
    InstallModule();
    if (IModulesInitializer* initializer = ServiceLocator().Resolve<IModulesInitializer>())
        initializer->AddInitializer(this);
}

} // namespace quendel
