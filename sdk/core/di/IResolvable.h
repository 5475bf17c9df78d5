#pragma once

namespace quendel::DependencyInjection {

class ServiceLocator;

/// An object made by the container that fetches its collaborators from it once it exists.
class IResolvable {
public:
    virtual ~IResolvable() = default;
    virtual void ResolveDependencies(ServiceLocator& locator) = 0;
};

} // namespace quendel::DependencyInjection
