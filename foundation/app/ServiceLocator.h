#pragma once

#include "foundation/app/IService.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

/// Resolving a service type that nobody registered: a programming error that ends the calling flow.
class ServiceNotRegisteredError : public std::out_of_range {
public:
    explicit ServiceNotRegisteredError(const std::string& typeName)
        : std::out_of_range("no service registered under " + typeName) {}
};

/// The game's process-wide registry from a declared service type to its object. The key is the type
/// named at the call site, not the object's run-time type. Entries do not own their objects: the
/// owner registers in its Load and unregisters before it goes.
class ServiceLocator final {
public:
    /// Stores `item` under T, replacing an earlier T; a null item is stored as null.
    template <class T> static void Register(T* item) {
        static_assert(std::is_base_of_v<IService, T>, "registered types carry IService");
        Services()[Key<T>()] = static_cast<void*>(item);
    }
    template <class T> static void UnRegister() { Services().erase(Key<T>()); }
    template <class T> static bool IsRegistered() { return Services().contains(Key<T>()); }

    /// The object stored under T (null when null was stored); throws ServiceNotRegisteredError when
    /// there is no entry for T.
    template <class T> static T* Resolve() {
        auto& services = Services();
        auto found = services.find(Key<T>());
        if (found == services.end()) throw ServiceNotRegisteredError(TypeName(typeid(T)));
        return static_cast<T*>(found->second);
    }

private:
    template <class T> static std::type_index Key() { return std::type_index(typeid(T)); }
    static std::unordered_map<std::type_index, void*>& Services();
    static std::string TypeName(const std::type_info& type);
};

/// The registry's operations in the form game code calls from any object.
template <class T> void RegisterService(T* item) { ServiceLocator::Register<T>(item); }
template <class T> void UnRegisterService() { ServiceLocator::UnRegister<T>(); }
template <class T> bool IsServiceRegistered() { return ServiceLocator::IsRegistered<T>(); }
template <class T> T* ResolveService() { return ServiceLocator::Resolve<T>(); }
