/*
 * Compares with ==, so setting true over true raises nothing and true over false raises
 * ValueChanged.
 */
#pragma once

#include "foundation/utilities/reactive/ReactiveProperty.h"

/// A reactive truth value.
class ReactivePropertyBool final : public ReactiveProperty<bool> {
public:
    explicit ReactivePropertyBool(bool defaultValue) : ReactiveProperty(defaultValue) {}

protected:
    bool IsEqual(const bool& a, const bool& b) const override { return a == b; }
};
