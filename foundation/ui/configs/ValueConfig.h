#pragma once

#include "foundation/ui/configs/ValueProvider.h"

#include <memory>
#include <utility>

/// An authored value that a provider asset may supply instead.
template <class T> class ValueConfig {
public:
    ValueConfig() = default;
    explicit ValueConfig(T defaultValue, std::shared_ptr<const ValueProvider<T>> provider = nullptr)
        : _defaultValue(std::move(defaultValue)), _provider(std::move(provider)) {}

    /// The provider's value when a provider is set, else the default value.
    T GetValue() const { return _provider ? _provider->GetValue() : _defaultValue; }

private:
    T _defaultValue{};
    std::shared_ptr<const ValueProvider<T>> _provider;
};
