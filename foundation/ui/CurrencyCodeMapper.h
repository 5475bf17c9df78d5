#pragma once

#include "platform/culture/SpecificCulture.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

/// The symbol to show beside a store price for a three-letter ISO currency code.
class CurrencyCodeMapper final {
public:
    /// ISO code to the symbol a culture of its region writes; ordered so lookups take a view.
    using SymbolsByCode = std::map<std::string, std::string, std::less<>>;

    /// The symbol of a known code, else the code itself. The table is built from the system's
    /// cultures on the first call, once, whichever thread makes it.
    static std::string GetSymbol(std::string_view code);

    /// The table a list of cultures gives: each culture's currency code maps to its symbol, and a
    /// code already in the table keeps its first symbol.
    static SymbolsByCode BuildSymbolsByCode(std::span<const pr::SpecificCulture> cultures);
};
