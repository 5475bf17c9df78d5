#include "platform/clients/billing/DecimalPrice.h"

#include <cmath>

namespace pr::clients {

namespace {
constexpr int MaxDecimals = 6;
// Fifteen digits fit a 64-bit integer with room to spare and stay below 2^53, so Units also
// converts to double exactly.
constexpr int MaxDigits = 15;
} // namespace

std::optional<DecimalPrice> DecimalPrice::Parse(std::string_view text) {
    DecimalPrice price;
    bool seenPoint = false;
    int digits = 0;
    for (char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (++digits > MaxDigits) return std::nullopt;
        price.Units = price.Units * 10 + (c - '0');
        if (seenPoint && ++price.Decimals > MaxDecimals) return std::nullopt;
    }
    // A lone point, or a point with nothing after it, is not a price.
    if (digits == 0 || (seenPoint && price.Decimals == 0)) return std::nullopt;
    return price;
}

std::string DecimalPrice::ToString() const {
    std::string digits = std::to_string(Units);
    if (Decimals == 0) return digits;
    // Units 5 with 2 decimals: "5" gets two zeros and becomes "005", and the point then goes in
    // before the last two digits, giving "0.05".
    if (digits.size() <= static_cast<size_t>(Decimals))
        digits.insert(0, static_cast<size_t>(Decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(Decimals), 1, '.');
    return digits;
}

double DecimalPrice::ToDouble() const { return static_cast<double>(Units) / std::pow(10.0, Decimals); }

} // namespace pr::clients
