#include "foundation/utilities/numbers/BasicUtility.h"

#include "foundation/utilities/numbers/InvariantNumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int MaxRoundingDecimals = 15;
// Above this every double is already whole at any decimal place.
constexpr double AlwaysWhole = 1e16;
constexpr std::array<double, MaxRoundingDecimals + 1> PowersOfTen{
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
} // namespace

float BasicUtility::RoundToDecimal(float value, int decimals) {
    return RoundToDecimal(static_cast<double>(value), decimals);
}

float BasicUtility::RoundToDecimal(double value, int decimals) {
    if (!std::isfinite(value) || std::abs(value) >= AlwaysWhole) return static_cast<float>(value);
    const double power = PowersOfTen[static_cast<size_t>(std::clamp(decimals, 0, MaxRoundingDecimals))];
    // nearbyint rounds ties to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(value * power) / power);
}

std::string BasicUtility::ToStringInvariant(float value, int decimals, bool round) {
    if (round) value = RoundToDecimal(value, decimals);
    return InvariantNumberFormat::Fixed(value, decimals);
}
