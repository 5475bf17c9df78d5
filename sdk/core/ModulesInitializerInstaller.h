#pragma once

#include "sdk/core/AbstractServiceInstaller.h"

namespace quendel {

/// Binds the modules initializer; runs in the installer pass before the module installers.
class ModulesInitializerInstaller final : public AbstractServiceInstaller {
public:
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::ModulesInitializer;
    }

protected:
    void Install() override;
};

} // namespace quendel
