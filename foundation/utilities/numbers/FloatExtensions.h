#pragma once

/// Rounding of single-precision numbers.
class FloatExtensions final {
public:
    /// number·100 in single precision, rounded with halves to even, divided by 100: 0.125 gives
    /// 0.12, 0.135 gives 0.14. Not the same as BasicUtility::RoundToDecimal, which multiplies in
    /// double precision: the single-precision product can land on a half that the exact one misses.
    static float RoundTo2Decimals(float number);
};
