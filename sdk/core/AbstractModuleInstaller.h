#pragma once

#include "sdk/core/AbstractServiceInstaller.h"
#include "sdk/core/ModuleType.h"

namespace quendel {

struct CoreSettings;

/// The base of a module's installer: binds the module when it is wanted and hands its start-up
/// routine to the modules initializer.
class AbstractModuleInstaller : public AbstractServiceInstaller, public IModuleInitializer {
public:
    DependencyInjection::InstallerPriority Priority() const final {
        return DependencyInjection::InstallerPriority::Module;
    }
    bool IsInitialized() const final { return _isInitialized; }

protected:
    void Install() final;
    /// The core switches, resolved on first use (none before the settings are bound).
    const CoreSettings* GetCoreSettings();
    void SetIsInitialized(bool value) { _isInitialized = value; }

    virtual bool IsModuleNeedToBeInstalled() = 0;
    /// Binds the module's services.
    virtual void InstallModule() = 0;

private:
    const CoreSettings* _coreSettings = nullptr;
    bool _isInitialized = false;
};

} // namespace quendel
