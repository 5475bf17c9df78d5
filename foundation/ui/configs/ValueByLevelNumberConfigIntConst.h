/*
 * Returns the number given at construction for any level number, zero and negative ones included,
 * with no range check.
 */
#pragma once

#include "foundation/ui/configs/ValueByLevelNumberConfigInt.h"

/// The same value for every level.
class ValueByLevelNumberConfigIntConst : public ValueByLevelNumberConfigInt {
public:
    explicit ValueByLevelNumberConfigIntConst(int constValue) : _constValue(constValue) {}
    int GetValueByLevelNumber(int) const override { return _constValue; }

private:
    int _constValue;
};
