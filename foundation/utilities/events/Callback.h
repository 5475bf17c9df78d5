#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

/// A callable with an identity, so lists of callbacks can remove "the equal entry": a member function
/// bound to an object equals any binding of the same object and function; a callback made from a
/// closure equals only its own copies; a free function equals itself.
template <class Signature> class Callback;

template <class R, class... Args> class Callback<R(Args...)> {
public:
    Callback() = default;

    template <class C>
    Callback(C* target, R (C::*method)(Args...)) : _target(target), _invoke(&InvokeMember<C, MethodOf<C>>) {
        StoreMethod(method);
    }
    template <class C>
    Callback(const C* target, R (C::*method)(Args...) const)
        : _target(const_cast<C*>(target)), _invoke(&InvokeMember<const C, ConstMethodOf<C>>) {
        StoreMethod(method);
    }
    Callback(R (*function)(Args...)) : _invoke(&InvokeFunction) { StoreMethod(function); }

    /// Wraps a lambda or other function object; copies of the result share the one closure object.
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, std::decay_t<F>&, Args...> &&
                                                !std::is_convertible_v<std::decay_t<F>, R (*)(Args...)> &&
                                                !std::is_same_v<std::decay_t<F>, Callback>>>
    Callback(F&& closure) {
        auto shared = std::make_shared<std::decay_t<F>>(std::forward<F>(closure));
        _target = shared.get();
        _closure = std::move(shared);
        _invoke = &InvokeClosure<std::decay_t<F>>;
    }

    R operator()(Args... args) const { return _invoke(*this, std::forward<Args>(args)...); }
    explicit operator bool() const { return _invoke != nullptr; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a._target == b._target && a._invoke == b._invoke && a._method == b._method;
    }

private:
    template <class C> using MethodOf = R (C::*)(Args...);
    template <class C> using ConstMethodOf = R (C::*)(Args...) const;
    // Big enough for a pointer to a member function of any class under the Itanium ABI.
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;
    using Invoker = R (*)(const Callback&, Args&&...);

    template <class M> void StoreMethod(M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer too large");
        std::memcpy(_method.data(), &method, sizeof(M));
    }
    template <class M> M LoadMethod() const {
        M method;
        std::memcpy(&method, _method.data(), sizeof(M));
        return method;
    }

#pragma GCC diagnostic push
    // g++ 12 sees the virtual-call branch of a member-pointer call read past a small object without a
    // virtual table; that branch is never taken for such an object.
#pragma GCC diagnostic ignored "-Warray-bounds"
    template <class C, class M> static R InvokeMember(const Callback& self, Args&&... args) {
        return (static_cast<C*>(self._target)->*self.LoadMethod<M>())(std::forward<Args>(args)...);
    }
#pragma GCC diagnostic pop
    static R InvokeFunction(const Callback& self, Args&&... args) {
        return self.LoadMethod<R (*)(Args...)>()(std::forward<Args>(args)...);
    }
    template <class F> static R InvokeClosure(const Callback& self, Args&&... args) {
        return (*static_cast<F*>(self._target))(std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    Invoker _invoke = nullptr;
    MethodBytes _method{};
    std::shared_ptr<void> _closure;
};
