#pragma once

#include "sdk/core/di/ResolveStrategies.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace quendel::DependencyInjection {

class ServiceLocator;

/// The untyped face of a binding, so the container can hold bindings of every type in one list.
class BindInfoBase {
public:
    virtual ~BindInfoBase() = default;

    /// The bound object as a `TResult`, or none when the bound type is not one (or yields none).
    template <class TResult> TResult* Resolve() {
        if (!IsAssignableTo<TResult>()) return nullptr;
        try {
            ThrowResolved();
        } catch (TResult* resolved) {
            return resolved;
        } catch (...) {
        }
        return nullptr;
    }
    /// Whether the bound type is `TResult` or derives from it, without resolving anything.
    template <class TResult> bool IsAssignableTo() const {
        // A thrown pointer is caught by a handler of any public base type: the language's own
        // test of "derives from", which needs no registry of the types' relations.
        try {
            ThrowBoundTypePointer();
        } catch (TResult*) {
            return true;
        } catch (...) {
        }
        return false;
    }

protected:
    virtual void ThrowBoundTypePointer() const = 0;
    /// Resolves and throws the object as a pointer of the bound type.
    virtual void ThrowResolved() = 0;
};

/// A binding of `T`; one of the four forms chooses how it yields its object.
template <class T> class BindInfo : public BindInfoBase {
public:
    BindInfo(ServiceLocator* serviceLocator) : _serviceLocator(serviceLocator) {}

    /// `lazyInitiate` false makes the object (and resolves its collaborators) at once.
    template <class TImpl> BindInfo& AsSingleton(bool lazyInitiate = true) {
        static_assert(std::is_base_of_v<T, TImpl>, "the implementation must be a T");
        if (!IsLive()) return *this;
        _resolveStrategy = std::make_unique<SingletonResolveStrategy<TImpl, T>>();
        if (!lazyInitiate) Resolve();
        return *this;
    }
    template <class TImpl> BindInfo& AsTransient() {
        static_assert(std::is_base_of_v<T, TImpl>, "the implementation must be a T");
        if (IsLive()) _resolveStrategy = std::make_unique<TransientResolveStrategy<TImpl, T>>();
        return *this;
    }
    BindInfo& FromMethod(std::function<T*()> getter) {
        if (IsLive()) _resolveStrategy = std::make_unique<MethodResolveStrategy<T>>(std::move(getter));
        return *this;
    }
    /// Borrowed: the instance must outlive the container.
    BindInfo& FromInstance(T* instance) {
        if (IsLive()) _resolveStrategy = std::make_unique<InstanceResolveStrategy<T>>(instance);
        return *this;
    }
    BindInfo& FromInstance(std::unique_ptr<T> instance) {
        if (IsLive()) _resolveStrategy = std::make_unique<InstanceResolveStrategy<T>>(std::move(instance));
        return *this;
    }
    /// What the strategy yields; none before a form was chosen and for an inert binding.
    T* Resolve();

    /// A binding handed out for a type that was bound already: its forms change nothing.
    bool IsLive() const { return _serviceLocator != nullptr; }

protected:
    void ThrowBoundTypePointer() const override { throw static_cast<T*>(nullptr); }
    void ThrowResolved() override { throw Resolve(); }

private:
    ServiceLocator* _serviceLocator;
    std::unique_ptr<IResolveStrategy<T>> _resolveStrategy;
};

} // namespace quendel::DependencyInjection
