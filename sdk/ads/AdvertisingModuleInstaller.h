#pragma once

#include "sdk/core/AbstractModuleInstaller.h"

namespace quendel {

/// The advertising module: binds the controllers and the manager, starts the manager, then binds
/// the facade and the mediator and waits until every mediation service has reported.
class AdvertisingModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Advertising; }
    pr::Task<void> Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override;
    void InstallModule() override;
};

/// The load-time hook that adds the module's installer.
namespace AdvertisingModuleConfiguration {
void Configure();
}

} // namespace quendel
