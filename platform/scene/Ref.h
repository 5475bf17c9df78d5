#pragma once

#include "platform/scene/SceneObject.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace pr {

/// Thrown when code reaches through a handle whose object has been destroyed.
class MissingObjectError : public std::logic_error {
public:
    MissingObjectError() : std::logic_error("the object behind this reference has been destroyed") {}
};

/// A weak handle to a game object or component. Reads as empty (null, false) once the object is
/// destroyed, so "a destroyed object reads as none" holds everywhere a Ref is kept.
template <class T> class Ref {
    static_assert(std::is_base_of_v<SceneObject, T>, "Ref points at scene objects");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object) _life = object->Life();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _life(other.LifeBlock()), _ptr(other.Unchecked()) {}

    /// The object, or nullptr once it has been destroyed.
    T* Get() const { return IsAlive() ? _ptr : nullptr; }
    bool IsAlive() const { return _life && _life->target != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    void Reset() {
        _life.reset();
        _ptr = nullptr;
    }

    /// Two handles are equal when they name the same object (or both name none).
    template <class U> bool operator==(const Ref<U>& other) const { return Identity() == other.Identity(); }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    /// The object named, alive or not; 0 for an empty handle.
    uint64_t Identity() const { return _life ? _life->instanceId : 0; }

    const std::shared_ptr<const detail::LifeBlock>& LifeBlock() const { return _life; }
    T* Unchecked() const { return _ptr; }

private:
    T& Checked() const {
        if (!IsAlive()) throw MissingObjectError();
        return *_ptr;
    }

    std::shared_ptr<const detail::LifeBlock> _life;
    T* _ptr = nullptr;
};

/// A handle of a more derived type, empty when the object is not a `T` or is gone.
template <class T, class U> Ref<T> RefCast(const Ref<U>& ref) { return Ref<T>(dynamic_cast<T*>(ref.Get())); }

} // namespace pr
