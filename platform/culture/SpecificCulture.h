#pragma once

#include <string>

namespace pr {

/// A culture tied to one region (a language as spoken there), with that region's currency: its
/// three-letter ISO code and the symbol the culture writes it with.
struct SpecificCulture {
    std::string name;
    std::string region;
    std::string isoCurrencyCode;
    std::string currencySymbol;
};

} // namespace pr
