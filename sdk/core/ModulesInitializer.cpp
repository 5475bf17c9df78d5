/*
 * Keeps one initializer per module in a map ordered by the enum's values, then runs them one after
 * another, each in a scheduler flow of its own. RunBounded watches that flow frame by frame and
 * stops it when its counted time is used up, so one stuck module cannot hold up those behind it.
 * Initializers must be added before the pass to take part in it.
 */
#include "sdk/core/ModulesInitializer.h"

#include "platform/loop/Time.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/Waits.h"
#include "sdk/core/IInitObserver.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

std::string_view ModuleTypeName(ModuleType module) {
    switch (module) {
    case ModuleType::PrivacyPolicy:
        return "PrivacyPolicy";
    case ModuleType::Att:
        return "Att";
    case ModuleType::Analytics:
        return "Analytics";
    case ModuleType::Advertising:
        return "Advertising";
    case ModuleType::WebPresenter:
        return "WebPresenter";
    }
    return "Unknown";
}

void ModulesInitializer::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    _serviceLocator = &locator;
    _logger = locator.Resolve<ILogger>();
}

// Messages are dropped until ResolveDependencies has found a logger.
void ModulesInitializer::Error(std::string_view text) const {
    if (_logger) _logger->LogError(text);
}

bool ModulesInitializer::AddInitializer(IModuleInitializer* initializer) {
    if (_isInitialized) {
        Error("Cannot add module initializer, when modules already initialized.");
        return false;
    }
    if (!initializer) {
        Error("Initializer cannot be null.");
        return false;
    }
    if (_modulesInitializers.contains(initializer->Module())) {
        Error(fmt::format("{} initializer already added!", ModuleTypeName(initializer->Module())));
        return false;
    }
    _modulesInitializers[initializer->Module()] = initializer;
    return true;
}

// Asks the initializer itself, so a stopped routine does not count as success; a module without an
// initializer answers false.
bool ModulesInitializer::IsModuleInitialized(ModuleType module) const {
    auto found = _modulesInitializers.find(module);
    return found != _modulesInitializers.end() && found->second->IsInitialized();
}

pr::Task<bool> ModulesInitializer::RunBounded(IModuleInitializer* initializer, double boundSeconds) {
    pr::TaskScheduler& scheduler = pr::TaskScheduler::Current();
    // Its own flow, so the bound can end it without ending the start-up routine.
    const uint64_t flow = scheduler.Start(initializer->Initialize());
    double machineSeconds = 0;
    while (scheduler.IsRunning(flow)) {
        const double before = pr::Time::RealtimeSinceStartup();
        co_await pr::NextFrame();
        // The flag is read after the frame and decides for all of it. With a bound of 20, 12 s of
        // work, 60 s of waiting and 8 s more work end the routine at 20 counted seconds, not at
        // 80.
        if (!initializer->IsWaitingForPlayer()) machineSeconds += pr::Time::RealtimeSinceStartup() - before;
        // Asked again because the routine may have ended during this very frame; it then counts as
        // finished even past the bound.
        if (machineSeconds >= boundSeconds && scheduler.IsRunning(flow)) {
            scheduler.Stop(flow);
            co_return false;
        }
    }
    co_return true;
}

pr::Task<void> ModulesInitializer::InitializeAllModules() {
    if (_isInitialized) co_return;
    IInitObserver* observer = Quendel::GetServiceLocator().Resolve<IInitObserver>();
    // A copy: the list is closed to additions only once the pass has ended.
    const std::map<ModuleType, IModuleInitializer*> modules = _modulesInitializers;
    for (const auto& [module, initializer] : modules) {
        // A module that is ready beforehand gets no time entry and raises no event.
        if (initializer->IsInitialized()) continue;
        const double start = observer ? observer->CurrentTime() : 0;
        if (_logger) _logger->LogInfo(fmt::format("{}Module Initialization", ModuleTypeName(module)));
        const bool ended = co_await RunBounded(initializer, _boundSeconds);
        if (!ended)
            Error(fmt::format("{}Module Initialization did not end within {} s; the module is marked Failed "
                              "and the start goes on",
                              ModuleTypeName(module), _boundSeconds));
        if (observer) observer->SetModuleInitTime(module, start);
        // Raised after a stopped routine too: it says that the step is over, and
        // IsModuleInitialized tells whether it worked.
        _onModuleInitialized.Invoke(module);
    }
    _isInitialized = true;
}

} // namespace quendel
