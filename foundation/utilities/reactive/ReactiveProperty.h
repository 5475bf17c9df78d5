#pragma once

#include "foundation/utilities/events/Event.h"

#include <utility>

/// A value that announces its own changes: setting it to a value that `IsEqual` finds different
/// raises `ValueChanged` (no arguments); setting an equal value raises nothing.
template <class T> class ReactiveProperty {
public:
    using ValueType = T;

    virtual ~ReactiveProperty() = default;
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }

    /// Stores `value` (also when equal) and raises `ValueChanged` when it differs from the old one.
    void SetValue(T value) {
        const bool changed = !IsEqual(_value, value);
        _value = std::move(value);
        if (changed) ValueChanged.Invoke();
    }

    Event<> ValueChanged;

protected:
    /// Starts at the value-initialised T (none for the nullable forms).
    ReactiveProperty() : _value() {}
    explicit ReactiveProperty(T defaultValue) : _value(std::move(defaultValue)) {}
    virtual bool IsEqual(const T& a, const T& b) const = 0;

private:
    T _value;
};
