#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pr::clients {

/// A price as the stores write it, kept exactly: a whole number of its smallest written unit and the
/// count of decimals ("4.99" is 499 with 2, "480" is 480 with 0). Never negative.
struct DecimalPrice {
    std::int64_t Units = 0;
    int Decimals = 0;

    /// Digits with at most one '.', at most 6 decimals and 15 digits in all; none for anything else.
    static std::optional<DecimalPrice> Parse(std::string_view text);
    /// The text it was read from, decimals kept ("4.90" stays "4.90").
    std::string ToString() const;
    /// For reports that take a number; the price itself stays decimal.
    double ToDouble() const;

    bool operator==(const DecimalPrice&) const = default;
};

} // namespace pr::clients
