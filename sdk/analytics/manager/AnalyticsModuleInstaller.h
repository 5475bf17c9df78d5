#pragma once

#include "sdk/core/AbstractModuleInstaller.h"

namespace quendel {

/// The analytics module: binds the domain services and the manager, and from the module's start
/// starts the providers and waits until all of them have reported.
class AnalyticsModuleInstaller final : public AbstractModuleInstaller {
public:
    static constexpr const char* ManagerObjectName = "AnalyticsManager";

    ModuleType Module() const override { return ModuleType::Analytics; }
    pr::Task<void> Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override;
    void InstallModule() override;
};

/// The analytics module's load-time hook (before the first scene).
namespace AnalyticsModuleConfiguration {
void Configure();
}

} // namespace quendel
