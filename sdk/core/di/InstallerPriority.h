#pragma once

#include <string_view>

namespace quendel::DependencyInjection {

class ServiceLocator;

/// When an installer runs: lower first; `Instant` ones run the moment they are added.
enum class InstallerPriority {
    Instant = 0,
    ModulesInitializer = 1,
    Module = 2,
    Service = 3,
    AnalyticsService = 4,
    AdvertisingService = 5,
    Default = 6,
};

/// Binds a group of services into the container.
class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;
    virtual InstallerPriority Priority() const = 0;
    virtual void Install(ServiceLocator& locator) = 0;
};

} // namespace quendel::DependencyInjection
