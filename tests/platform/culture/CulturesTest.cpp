/*
 * Checks the list of cultures that belong to a region: its order, the shape of its entries, what
 * must be absent, and the currency of four known cultures. The tests fetch the list once and look
 * names up in it with Find.
 */
#include "platform/culture/Cultures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace pr {
namespace {

// Returns a pointer into the given vector, or null when the name is absent. The vector must
// outlive the pointer, which is why callers keep the list in a variable.
const SpecificCulture* Find(const std::vector<SpecificCulture>& cultures, std::string_view name) {
    auto found = std::find_if(cultures.begin(), cultures.end(),
                              [&](const SpecificCulture& c) { return c.name == name; });
    return found != cultures.end() ? &*found : nullptr;
}

// The characters are taken as unsigned char because std::isupper is undefined for negative values.
bool IsIsoCode(const std::string& code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isupper(c); });
}

TEST(Cultures, ListsOnlyCulturesOfARegionWithACurrencyOrderedByName) {
    const std::vector<SpecificCulture> cultures = Cultures::Specific();
    ASSERT_FALSE(cultures.empty());
    EXPECT_TRUE(
        std::is_sorted(cultures.begin(), cultures.end(),
                       [](const SpecificCulture& a, const SpecificCulture& b) { return a.name < b.name; }));
    for (const SpecificCulture& culture : cultures) {
        SCOPED_TRACE(culture.name);
        EXPECT_FALSE(culture.region.empty());
        // The region closes the name, as US does in en-US, so a variant placed after the region
        // would fail here.
        EXPECT_THAT(culture.name, testing::EndsWith("-" + culture.region));
        EXPECT_TRUE(IsIsoCode(culture.isoCurrencyCode)) << culture.isoCurrencyCode;
        EXPECT_FALSE(culture.currencySymbol.empty());
    }
    // Languages alone, variants and the world region are no specific cultures.
    EXPECT_EQ(Find(cultures, "en"), nullptr);
    EXPECT_EQ(Find(cultures, "en-US-POSIX"), nullptr);
    EXPECT_EQ(Find(cultures, "en-001"), nullptr);
}

TEST(Cultures, GiveTheRegionsCurrencyInTheCulturesOwnSymbol) {
    struct Case {
        std::string_view name;
        std::string region, code, symbol;
    };
    // The Swiss row expects the code itself as the symbol, so the two fields may be equal.
    const Case cases[] = {
        {"en-US", "US", "USD", "$"},
        {"de-DE", "DE", "EUR", "€"},
        {"en-GB", "GB", "GBP", "£"},
        {"de-CH", "CH", "CHF", "CHF"},
    };
    const std::vector<SpecificCulture> cultures = Cultures::Specific();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpecificCulture* culture = Find(cultures, c.name);
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_NE(culture, nullptr);
        EXPECT_EQ(culture->region, c.region);
        EXPECT_EQ(culture->isoCurrencyCode, c.code);
        EXPECT_EQ(culture->currencySymbol, c.symbol);
    }
}

} // namespace
} // namespace pr
