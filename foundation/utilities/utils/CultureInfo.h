#pragma once

#include <string>

namespace Utils {

/// The number symbols of a culture, as the number readers use them. The invariant culture writes
/// "1,234.5" with the currency sign U+00A4.
struct CultureInfo {
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string currencySymbol = "\xC2\xA4";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    static const CultureInfo& Invariant();
    /// The device's culture for texts it wrote itself; the invariant culture until set.
    static const CultureInfo& Current();
    static void SetCurrent(CultureInfo culture);
};

} // namespace Utils
