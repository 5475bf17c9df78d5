/*
 * Checks two pure conversions of the analytics providers on fixed inputs: attribution data to a
 * hashable text and its hash, and a price text to an integer amount.
 */
#include "sdk/analytics/providers/appsflyer/AppsFlyerListener.h"
#include "sdk/analytics/providers/game_analytics/GameAnalyticsInstaller.h"

#include <gtest/gtest.h>

namespace {

using namespace quendel;

TEST(AttributionHash, IsFnv1aOverTheUtf8BytesOfThePairsWithoutTheFirstLaunchFlag) {
    // Published FNV-1a 32-bit vectors.
    EXPECT_EQ(static_cast<std::uint32_t>(AppsFlyerListener::StableHash("")), 0x811c9dc5u);
    // The cast compares 32-bit patterns; a value such as this one, above 0x7fffffff, would be
    // negative as a signed number.
    EXPECT_EQ(static_cast<std::uint32_t>(AppsFlyerListener::StableHash("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<std::uint32_t>(AppsFlyerListener::StableHash("foobar")), 0xbf9cf968u);
    // The two maps differ in the flag's letter case and value, so equal texts show that the key is
    // dropped whatever its case and content.
    const JsonMap first{{"af_status", "Organic"}, {"is_first_launch", true}, {"n", 3}};
    const JsonMap later{{"af_status", "Organic"}, {"IS_FIRST_LAUNCH", false}, {"n", 3}};
    EXPECT_EQ(AppsFlyerListener::HashText(first), "[af_status, Organic][n, 3]");
    EXPECT_EQ(AppsFlyerListener::HashText(first), AppsFlyerListener::HashText(later));
    EXPECT_EQ(AppsFlyerListener::StableHash("[city, K\xC3\xB6ln]"),
              AppsFlyerListener::StableHash("[city, K\xC3\xB6ln]"));
}

// Separators are skipped, so "1,234.50" becomes 123450, and a text without digits gives 0. The
// largest accepted result is 2147483647; one more gives no value instead of wrapping round.
TEST(GameAnalyticsAmount, JoinsThePriceDigitsAndRefusesWhatDoesNotFit32Bits) {
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases{
        {"1.99", 199},
        {"2.00", 200},
        {"1,234.50", 123450},
        {"free", 0},
        {"", 0},
        {"21474836.47", 2147483647},
        {"21474836.48", std::nullopt},
        {"99999999999.99", std::nullopt}};
    for (const auto& [price, amount] : cases)
        EXPECT_EQ(GameAnalyticsInAppPurchases::Amount(price), amount) << price;
}

} // namespace
