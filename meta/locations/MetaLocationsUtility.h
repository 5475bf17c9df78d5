#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Rounding shared by the meta map's cost split and its fill steps.
class MetaLocationsUtility {
public:
    /// Widens to double and rounds half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); held at the int
    /// limits, and 0 for a NaN.
    static std::int32_t RoundToInt(float value) {
        const double wide = static_cast<double>(value);
        if (std::isnan(wide)) return 0;
        double rounded = std::round(wide);
        if (std::fabs(wide - std::trunc(wide)) == 0.5) rounded = 2.0 * std::round(wide / 2.0);
        constexpr double low = std::numeric_limits<std::int32_t>::min();
        constexpr double high = std::numeric_limits<std::int32_t>::max();
        if (rounded <= low) return std::numeric_limits<std::int32_t>::min();
        if (rounded >= high) return std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(rounded);
    }
};
