/*
 * Turns a currency code into a display symbol through a table made from the system's culture list
 * on first use and shared by later lookups. An empty table is kept as well, after one warning, and
 * each code is then returned as it is.
 */
#include "foundation/ui/CurrencyCodeMapper.h"

#include "foundation/utilities/log/QDLog.h"
#include "platform/culture/Cultures.h"

namespace {

const CurrencyCodeMapper::SymbolsByCode& BuiltTable() {
    // A function-local static: its one-time build is safe when two threads ask at once.
    static const CurrencyCodeMapper::SymbolsByCode table = [] {
        CurrencyCodeMapper::SymbolsByCode built =
            CurrencyCodeMapper::BuildSymbolsByCode(pr::Cultures::Specific());
        if (built.empty()) QDLog::LogWarning("No culture data: prices show their currency codes");
        return built;
    }();
    return table;
}

} // namespace

std::string CurrencyCodeMapper::GetSymbol(std::string_view code) {
    const auto& table = BuiltTable();
    auto found = table.find(code);
    return found != table.end() ? found->second : std::string(code);
}

CurrencyCodeMapper::SymbolsByCode
CurrencyCodeMapper::BuildSymbolsByCode(std::span<const pr::SpecificCulture> cultures) {
    CurrencyCodeMapper::SymbolsByCode table;
    // The order of the list decides: "$" and then "US$" for USD keeps "$". Cultures without a code
    // are skipped, so an empty code finds no entry.
    for (const pr::SpecificCulture& culture : cultures)
        if (!culture.isoCurrencyCode.empty())
            table.try_emplace(culture.isoCurrencyCode, culture.currencySymbol);
    return table;
}
