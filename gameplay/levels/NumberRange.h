#pragma once

#include <limits>
#include <string>

/// The numbers a data field accepts: a lower and an upper bound, each included or not.
struct NumberRange {
    double Min = -std::numeric_limits<double>::infinity();
    double Max = std::numeric_limits<double>::infinity();
    bool MinIncluded = true;
    bool MaxIncluded = true;

    static constexpr NumberRange Any() { return {}; }
    static constexpr NumberRange AtLeast(double min) { return {min, Any().Max, true, true}; }
    static constexpr NumberRange Above(double min) { return {min, Any().Max, false, true}; }
    static constexpr NumberRange Between(double min, double max) { return {min, max, true, true}; }
    static constexpr NumberRange Inside(double min, double max) { return {min, max, false, false}; }

    bool Contains(double value) const;
    /// "must be above 0", "must be between 0 and 1", ...
    std::string Describe() const;
};
