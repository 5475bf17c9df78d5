#pragma once

#include "sdk/core/di/BindInfo.h"
#include "sdk/core/di/InstallerPriority.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace quendel::DependencyInjection {

/// An installer the container knows of, and whether it ran.
struct InstallerInfo {
    std::unique_ptr<IServiceInstaller> Installer;
    std::type_index Type;
    bool IsInstalled = false;
    InstallerPriority Priority;
    void Install(ServiceLocator& locator);
};

/// The SDK's own container: each type is bound once, installers bind groups of types in priority
/// order. Resolving an unbound type gives none without a message; callers test for none.
class ServiceLocator {
public:
    ServiceLocator() = default;
    ~ServiceLocator();
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    /// A new binding of `T`. When `T` is bound already: a warning, the first binding stays, and
    /// the binding returned is inert (its forms do nothing).
    template <class T> BindInfo<T>& Bind();
    /// What the binding of exactly `T` yields; none for an unbound type.
    template <class T> T* Resolve();
    /// Every binding whose type is `T` or derives from it, in binding order, each resolved.
    template <class T> std::vector<T*> ResolveMany();
    /// A null installer is an error, a second one of the same type a warning; both change nothing.
    /// An `Instant` installer runs before this returns.
    void AddInstaller(std::unique_ptr<IServiceInstaller> installer);
    /// Runs every installer not yet run, lower priority first, equal ones in the order added.
    /// The set to run is taken when the pass starts; non-`Instant` installers added later are
    /// logged and never run.
    void ProcessInstallers();
    bool HasProcessedInstallers() const { return _installersProcessed; }
    /// Forgets every binding.
    void Dispose();

    bool IsBound(std::type_index type) const;
    void LogWarning(std::string_view text);
    void LogError(std::string_view text);

private:
    struct Binding {
        std::type_index type;
        std::unique_ptr<BindInfoBase> info;
    };

    BindInfoBase* Find(std::type_index type) const;

    std::vector<Binding> _dependencies;
    std::vector<InstallerInfo> _serviceInstallers;
    // Inert bindings handed out for second binds, kept so the references stay valid.
    std::vector<std::unique_ptr<BindInfoBase>> _inertBindings;
    bool _installersProcessed = false;
};

/// The readable name of a type, for log lines.
std::string TypeName(const std::type_info& type);
/// The type's full name, namespaces included.
std::string FullTypeName(const std::type_info& type);

template <class T> BindInfo<T>& ServiceLocator::Bind() {
    if (IsBound(typeid(T))) {
        LogWarning(TypeName(typeid(T)) + " is already binded! Skipped.");
        auto inert = std::make_unique<BindInfo<T>>(nullptr);
        BindInfo<T>& handed = *inert;
        _inertBindings.push_back(std::move(inert));
        return handed;
    }
    auto info = std::make_unique<BindInfo<T>>(this);
    BindInfo<T>& made = *info;
    _dependencies.push_back({typeid(T), std::move(info)});
    return made;
}

template <class T> T* ServiceLocator::Resolve() {
    BindInfoBase* info = Find(typeid(T));
    return info ? static_cast<BindInfo<T>*>(info)->Resolve() : nullptr;
}

template <class T> std::vector<T*> ServiceLocator::ResolveMany() {
    std::vector<T*> found;
    // Bindings made while resolving (a service binding its helpers) join at the end of the walk.
    for (size_t index = 0; index < _dependencies.size(); ++index) {
        BindInfoBase& info = *_dependencies[index].info;
        if (!info.IsAssignableTo<T>()) continue;
        if (T* resolved = info.Resolve<T>()) found.push_back(resolved);
    }
    return found;
}

template <class T> T* BindInfo<T>::Resolve() {
    return _resolveStrategy && _serviceLocator ? _resolveStrategy->Resolve(*_serviceLocator) : nullptr;
}

} // namespace quendel::DependencyInjection
