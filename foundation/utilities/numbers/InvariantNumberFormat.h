#pragma once

#include <string>

/// Number texts of the invariant culture: a point before the fraction, no grouping, the minus sign
/// "-". The general form is the shortest text that reads back as the same value; the fixed form is
/// the "0.00" pattern.
class InvariantNumberFormat final {
public:
    /// Shortest round-trip digits; scientific ("1E+15", "1E-05") when the point would stand more
    /// than 15 places after the first digit (7 for single precision) or more than 3 zeros before
    /// it. NaN and the infinities are "NaN", "Infinity" and "-Infinity".
    static std::string General(double value);
    static std::string General(float value);

    /// The pattern "0." followed by `decimals` zeros ("0" below 1 decimal). The value is first taken
    /// to its 7 significant digits, as single precision is written, and that text is then rounded
    /// at the last kept place with halves away from zero (2.675f becomes 2.68, 0.125f 0.13). A
    /// result that reads as zero has no sign.
    static std::string Fixed(float value, int decimals);
};
