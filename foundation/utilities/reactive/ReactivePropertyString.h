#pragma once

#include "foundation/utilities/reactive/ReactiveProperty.h"

#include <optional>
#include <string>

/// A reactive text or none; texts compare ordinally, two nones are equal, a none and a text (even an
/// empty one) are not.
class ReactivePropertyString final : public ReactiveProperty<std::optional<std::string>> {
public:
    ReactivePropertyString() = default;
    explicit ReactivePropertyString(std::string defaultValue)
        : ReactiveProperty(std::optional<std::string>(std::move(defaultValue))) {}

protected:
    bool IsEqual(const std::optional<std::string>& a, const std::optional<std::string>& b) const override {
        return a == b;
    }
};
