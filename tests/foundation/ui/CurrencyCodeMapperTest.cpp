/*
 * Checks how currency symbols are collected from a list of cultures and then looked up by currency
 * code.
 */
#include "foundation/ui/CurrencyCodeMapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CurrencyCodeMapper, TheFirstCultureOfACodeGivesItsSymbol) {
    const std::vector<pr::SpecificCulture> cultures = {
        {"de-AT", "AT", "EUR", "€"},   {"en-IE", "IE", "EUR", "EUR"}, {"en-US", "US", "USD", "$"},
        {"es-US", "US", "USD", "US$"}, {"xx-XX", "XX", "", "?"},
    };
    const CurrencyCodeMapper::SymbolsByCode table = CurrencyCodeMapper::BuildSymbolsByCode(cultures);
    // The earlier culture wins, so de-AT gives "€" before en-IE's "EUR", and "$" comes before
    // "US$". An entry with an empty code is skipped. ElementsAre also fixes the order, so the
    // table must be sorted by code.
    EXPECT_THAT(table, testing::ElementsAre(testing::Pair("EUR", "€"), testing::Pair("USD", "$")));
    EXPECT_TRUE(CurrencyCodeMapper::BuildSymbolsByCode({}).empty());
}

// Lookup is case-sensitive: "usd" is unknown and comes back unchanged, as does the empty code.
TEST(CurrencyCodeMapper, KnownCodesGiveTheirSymbolOthersThemselves) {
    struct Case {
        std::string_view code;
        std::string symbol;
    };
    const Case cases[] = {
        {"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"RUB", "₽"}, {"XYZ", "XYZ"}, {"usd", "usd"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyCodeMapper::GetSymbol(c.code), c.symbol) << c.code;
    // Japanese cultures write the yen full width; others may write it narrow.
    EXPECT_THAT(CurrencyCodeMapper::GetSymbol("JPY"), testing::AnyOf("￥", "¥"));
}

} // namespace
