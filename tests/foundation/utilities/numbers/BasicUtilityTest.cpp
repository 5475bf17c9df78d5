/*
 * Checks the number and map helpers of BasicUtility: rounding to decimals, culture-free number
 * text, merging maps and building them from pairs. Rounding and text each run through a table of
 * cases, because their results turn on how a float is held in binary and on which step meets the
 * tie. The map tests fix what happens to a key that is already there: Add keeps or replaces it as
 * asked, while the two dictionary builders throw.
 */
#include "foundation/utilities/numbers/BasicUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

namespace {

struct RoundCase {
    // A double, so that a row can hold a value as it is or one already narrowed to float, as
    // 2.675f is.
    double value;
    int decimals;
    float expected;
};

class BasicUtilityRound : public testing::TestWithParam<RoundCase> {};

// The second check compares the float overload with the double overload on the same narrowed
// value, not with the expected column, since narrowing can itself change the value to be rounded.
TEST_P(BasicUtilityRound, RoundsTiesToEven) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(BasicUtility::RoundToDecimal(c.value, c.decimals), c.expected)
        << c.value << " at " << c.decimals;
    EXPECT_EQ(BasicUtility::RoundToDecimal(static_cast<float>(c.value), c.decimals),
              BasicUtility::RoundToDecimal(static_cast<double>(static_cast<float>(c.value)), c.decimals));
}

// 0.125 at 2 decimals is 12.5 hundredths and goes to the even 12, while 0.375 is 37.5 and goes to
// 38. 2.675f is really a little under 2.675, so it is no tie and gives 2.67. A negative count acts
// as 0, so 2.5 at -1 gives 2, and a count as large as 40 leaves 7.25 as it is.
INSTANTIATE_TEST_SUITE_P(Table, BasicUtilityRound,
                         testing::Values(RoundCase{0.5, 0, 0.0f}, RoundCase{1.5, 0, 2.0f},
                                         RoundCase{2.5, 0, 2.0f}, RoundCase{-2.5, 0, -2.0f},
                                         RoundCase{0.125, 2, 0.12f}, RoundCase{0.375, 2, 0.38f},
                                         RoundCase{2.675f, 2, 2.67f}, RoundCase{1.23456, 3, 1.235f},
                                         RoundCase{2.5, -1, 2.0f}, RoundCase{7.25, 40, 7.25f}));

// Values that have no digits to round pass through instead of failing, in both the double and the
// float overload.
TEST(BasicUtility, RoundLeavesTheInfinitiesAndNaN) {
    EXPECT_TRUE(std::isinf(BasicUtility::RoundToDecimal(std::numeric_limits<double>::infinity(), 2)));
    EXPECT_TRUE(std::isnan(BasicUtility::RoundToDecimal(std::numeric_limits<float>::quiet_NaN(), 2)));
}

struct TextCase {
    float value;
    int decimals;
    bool round;
    const char* expected;
};

class BasicUtilityInvariantText : public testing::TestWithParam<TextCase> {};

TEST_P(BasicUtilityInvariantText, WritesThePattern) {
    const TextCase& c = GetParam();
    EXPECT_EQ(BasicUtility::ToStringInvariant(c.value, c.decimals, c.round), c.expected)
        << c.value << " decimals " << c.decimals << (c.round ? " rounded" : "");
}

// Rounded first, a tie goes to the even digit; the pattern alone rounds the single-precision text
// half away from zero.
INSTANTIATE_TEST_SUITE_P(
    Table, BasicUtilityInvariantText,
    testing::Values(TextCase{1.5f, 2, true, "1.50"}, TextCase{2.675f, 2, true, "2.67"},
                    TextCase{2.675f, 2, false, "2.68"}, TextCase{2.5f, 0, true, "2"},
                    TextCase{2.5f, 0, false, "3"}, TextCase{0.125f, 2, true, "0.12"},
                    TextCase{0.125f, 2, false, "0.13"}, TextCase{0.25f, 3, true, "0.250"},
                    TextCase{99.995f, 2, true, "100.00"}, TextCase{-1.005f, 2, false, "-1.01"},
                    TextCase{-0.004f, 2, false, "0.00"}, TextCase{0.0f, 0, false, "0"},
                    TextCase{1e-10f, 3, false, "0.000"}, TextCase{3.7f, -2, false, "4"},
                    TextCase{1234567.0f, 2, false, "1234567.00"},
                    TextCase{1.23456789e10f, 0, false, "12345680000"},
                    TextCase{std::numeric_limits<float>::quiet_NaN(), 2, true, "NaN"},
                    TextCase{-std::numeric_limits<float>::infinity(), 2, false, "-Infinity"}));

// Both halves start from shared = 1 and add shared = 2 and new = 3. The flag decides only the
// clash on "shared"; the missing key "new" is added either way.
TEST(BasicUtility, AddOverwritesOnlyWhenAsked) {
    const OrderedMap<std::string, int> addition{{"shared", 2}, {"new", 3}};
    OrderedMap<std::string, int> kept{{"shared", 1}};
    BasicUtility::Add(kept, addition, false);
    EXPECT_EQ(kept, (OrderedMap<std::string, int>{{"shared", 1}, {"new", 3}}));

    OrderedMap<std::string, int> replaced{{"shared", 1}};
    BasicUtility::Add(replaced, addition, true);
    EXPECT_EQ(replaced, (OrderedMap<std::string, int>{{"shared", 2}, {"new", 3}}));
}

TEST(BasicUtility, ToDictionaryKeepsTheOrderAndRefusesDuplicates) {
    // "b" stands before "a" on purpose: a map sorted by key would swap them, so the check fails
    // unless insertion order is kept.
    const std::vector<std::pair<std::string, int>> pairs{{"_service", 0}, {"b", 1}, {"a", 2}};
    const auto map = BasicUtility::ToDictionary(pairs);
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"_service", "b", "a"}));

    const std::vector<std::pair<std::string, int>> twice{{"a", 1}, {"a", 2}};
    // A repeated key is an error; neither the first nor the last value silently wins.
    EXPECT_THROW(BasicUtility::ToDictionary(twice), std::invalid_argument);
}

TEST(BasicUtility, ToSortedDictionaryUsesTheComparer) {
    struct IgnoreCase {
        bool operator()(const std::string& a, const std::string& b) const {
            // Must be a strict less-than. With <= a key would count as smaller than itself, which
            // breaks the ordering rule of sorted containers.
            return strcasecmp(a.c_str(), b.c_str()) < 0;
        }
    };
    const std::vector<std::pair<std::string, int>> pairs{{"beta", 1}, {"Alpha", 2}, {"gamma", 3}};
    const auto sorted = BasicUtility::ToSortedDictionary(pairs, IgnoreCase{});
    EXPECT_EQ(sorted.begin()->first, "Alpha");
    EXPECT_EQ(sorted.rbegin()->first, "gamma");

    // The comparer also decides which keys are the same: "Key" and "key" differ as strings but are
    // equal under IgnoreCase, so they count as duplicates.
    const std::vector<std::pair<std::string, int>> clash{{"Key", 1}, {"key", 2}};
    EXPECT_THROW(BasicUtility::ToSortedDictionary(clash, IgnoreCase{}), std::invalid_argument);
}

} // namespace
