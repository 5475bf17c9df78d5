/*
 * Tests a number against two bounds and puts the same bounds into words for a message, leaving an
 * infinite side unsaid.
 */
#include "gameplay/levels/NumberRange.h"

#include <fmt/format.h>

#include <cmath>

// NaN fails each comparison, so it is refused even by `Any()`.
bool NumberRange::Contains(double value) const {
    const bool aboveMin = MinIncluded ? value >= Min : value > Min;
    const bool belowMax = MaxIncluded ? value <= Max : value < Max;
    return aboveMin && belowMax;
}

std::string NumberRange::Describe() const {
    const bool hasMin = std::isfinite(Min);
    const bool hasMax = std::isfinite(Max);
    if (hasMin && hasMax && MinIncluded && MaxIncluded)
        return fmt::format("must be between {} and {}", Min, Max);
    // Both halves are worded up front, but only those with a finite bound are used: `Inside(0, 1)`
    // gives "must be above 0 and below 1".
    const std::string lower = fmt::format("{} {}", MinIncluded ? "at least" : "above", Min);
    const std::string upper = fmt::format("{} {}", MaxIncluded ? "at most" : "below", Max);
    if (hasMin && hasMax) return fmt::format("must be {} and {}", lower, upper);
    if (hasMin) return "must be " + lower;
    if (hasMax) return "must be " + upper;
    return "must be a finite number";
}
