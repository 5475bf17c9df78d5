#pragma once

#include "sdk/core/ModuleType.h"
#include "sdk/core/SdkEvent.h"

namespace quendel {

/// Runs the modules' start-up steps once, in module order.
class IModulesInitializer {
public:
    virtual ~IModulesInitializer() = default;
    virtual SdkEvent<ModuleType>& OnModuleInitialized() = 0;
    /// `initializer` is borrowed from its installer, which the container keeps.
    virtual bool AddInitializer(IModuleInitializer* initializer) = 0;
    virtual pr::Task<void> InitializeAllModules() = 0;
    virtual bool IsModuleInitialized(ModuleType module) const = 0;
};

} // namespace quendel
