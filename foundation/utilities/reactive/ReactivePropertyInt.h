/*
 * Compares with ==: setting 4 over 3 raises ValueChanged, setting 4 again does not.
 */
#pragma once

#include "foundation/utilities/reactive/ReactiveProperty.h"

#include <cstdint>

/// A reactive 32-bit signed integer.
class ReactivePropertyInt final : public ReactiveProperty<std::int32_t> {
public:
    // The start value goes in without SetValue, so it raises no event.
    explicit ReactivePropertyInt(std::int32_t defaultValue) : ReactiveProperty(defaultValue) {}

protected:
    bool IsEqual(const std::int32_t& a, const std::int32_t& b) const override { return a == b; }
};
