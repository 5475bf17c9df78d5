#pragma once

#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/di/IResolvable.h"

#include <map>
#include <memory>

namespace quendel {

class ILogger;

/// Runs each recorded module's routine to its end, in module order. A routine that neither ends
/// nor waits for the player within `ModuleStartBoundSeconds` of real time is stopped and logged,
/// and the start goes on with the next module.
class ModulesInitializer final : public IModulesInitializer, public DependencyInjection::IResolvable {
public:
    static constexpr double ModuleStartBoundSeconds = 20.0;

    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    SdkEvent<ModuleType>& OnModuleInitialized() override { return _onModuleInitialized; }
    bool AddInitializer(IModuleInitializer* initializer) override;
    pr::Task<void> InitializeAllModules() override;
    bool IsModuleInitialized(ModuleType module) const override;
    /// Replaces the bound (tests).
    void SetModuleStartBound(double seconds) { _boundSeconds = seconds; }

private:
    /// Runs one routine with the bound; false when the bound ended it.
    static pr::Task<bool> RunBounded(IModuleInitializer* initializer, double boundSeconds);
    void Error(std::string_view text) const;

    std::map<ModuleType, IModuleInitializer*> _modulesInitializers;
    DependencyInjection::ServiceLocator* _serviceLocator = nullptr;
    ILogger* _logger = nullptr;
    bool _isInitialized = false;
    double _boundSeconds = ModuleStartBoundSeconds;
    SdkEvent<ModuleType> _onModuleInitialized{"OnModuleInitialized handler"};
};

} // namespace quendel
