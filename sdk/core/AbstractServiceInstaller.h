#pragma once

#include "sdk/core/di/ServiceLocator.h"

namespace quendel {

/// The base of every installer: keeps the container it installs into, then binds.
class AbstractServiceInstaller : public DependencyInjection::IServiceInstaller {
public:
    void Install(DependencyInjection::ServiceLocator& locator) final {
        _serviceLocator = &locator;
        Install();
    }

protected:
    DependencyInjection::ServiceLocator& ServiceLocator() const { return *_serviceLocator; }
    /// Does the binding work.
    virtual void Install() = 0;

private:
    DependencyInjection::ServiceLocator* _serviceLocator = nullptr;
};

} // namespace quendel
