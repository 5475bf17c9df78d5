#pragma once

#include "sdk/core/di/IResolvable.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace quendel::DependencyInjection {

class ServiceLocator;

/// How a binding yields its object. The container owns what its strategies create.
template <class T> class IResolveStrategy {
public:
    virtual ~IResolveStrategy() = default;
    virtual T* Resolve(ServiceLocator& locator) = 0;
};

namespace detail {
template <class TImpl> void ResolveDependenciesOf(TImpl& created, ServiceLocator& locator) {
    if constexpr (std::is_base_of_v<IResolvable, TImpl>) created.ResolveDependencies(locator);
}
} // namespace detail

/// One object, made with its parameterless constructor at the first resolve and kept.
template <class TImpl, class T> class SingletonResolveStrategy final : public IResolveStrategy<T> {
public:
    T* Resolve(ServiceLocator& locator) override {
        if (!_isInitialised) {
            _singleton = std::make_unique<TImpl>();
            // Set first: a service that resolves itself while resolving its collaborators gets
            // the same object instead of a second one.
            _isInitialised = true;
            detail::ResolveDependenciesOf(*_singleton, locator);
        }
        return _singleton.get();
    }

private:
    std::unique_ptr<TImpl> _singleton;
    bool _isInitialised = false;
};

/// A new object at every resolve; each lives as long as the container.
template <class TImpl, class T> class TransientResolveStrategy final : public IResolveStrategy<T> {
public:
    T* Resolve(ServiceLocator& locator) override {
        _created.push_back(std::make_unique<TImpl>());
        detail::ResolveDependenciesOf(*_created.back(), locator);
        return _created.back().get();
    }

private:
    std::vector<std::unique_ptr<TImpl>> _created;
};

/// A given object; owned when handed over as a unique_ptr, else borrowed (it must outlive the
/// container or be rebound before it goes).
template <class T> class InstanceResolveStrategy final : public IResolveStrategy<T> {
public:
    explicit InstanceResolveStrategy(T* instance) : _instance(instance) {}
    explicit InstanceResolveStrategy(std::unique_ptr<T> owned)
        : _owned(std::move(owned)), _instance(_owned.get()) {}
    T* Resolve(ServiceLocator&) override { return _instance; }

private:
    std::unique_ptr<T> _owned;
    T* _instance;
};

/// Asks the getter at every resolve; no getter gives none.
template <class T> class MethodResolveStrategy final : public IResolveStrategy<T> {
public:
    explicit MethodResolveStrategy(std::function<T*()> getter) : _getter(std::move(getter)) {}
    T* Resolve(ServiceLocator&) override { return _getter ? _getter() : nullptr; }

private:
    std::function<T*()> _getter;
};

} // namespace quendel::DependencyInjection
