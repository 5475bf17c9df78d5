/*
 * Checks the short text for large numbers and the single-precision rounding to two decimals. The
 * compact form is compared with fixed texts, with the default suffixes and with a table given by
 * the caller. The rounding test runs FloatExtensions and BasicUtility on the same inputs, to pin
 * down where the two differ.
 */
#include "foundation/utilities/numbers/FormatNumbersExtensions.h"
#include "foundation/utilities/numbers/BasicUtility.h"
#include "foundation/utilities/numbers/FloatExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

struct CompactCase {
    std::int64_t value;
    const char* expected;
};

class CompactString : public testing::TestWithParam<CompactCase> {};

TEST_P(CompactString, CutsToTheLeadingGroup) {
    EXPECT_EQ(FormatNumbersExtensions::ToCompactString(GetParam().value), GetParam().expected);
}

// Digits are cut and not rounded: 1999 gives "1,9K", not "2,0K". One decimal follows one or two
// leading digits and none follows three, so 12345 gives "12,3K" but 123456 gives "123K". Values
// below 1000 are written in full, and that includes negative ones such as -5000.
INSTANTIATE_TEST_SUITE_P(Table, CompactString,
                         testing::Values(CompactCase{999, "999"}, CompactCase{-5000, "-5000"},
                                         CompactCase{0, "0"}, CompactCase{1000, "1,0K"},
                                         CompactCase{1999, "1,9K"}, CompactCase{12345, "12,3K"},
                                         CompactCase{123456, "123K"}, CompactCase{1234567, "1,2M"},
                                         CompactCase{123456789, "123M"},
                                         CompactCase{std::numeric_limits<std::int64_t>::max(), "9,2S"}));

// The suffix is picked by how many groups of three digits are cut off. 999999 loses one group and
// uses "k"; 1234567 loses two and would need a third entry, which this table lacks.
TEST(CompactString, TooShortASuffixTableIsAnIndexError) {
    const std::array<std::string_view, 2> suffixes{"", "k"};
    EXPECT_EQ(FormatNumbersExtensions::ToCompactString(12345, suffixes), "12,3k");
    EXPECT_EQ(FormatNumbersExtensions::ToCompactString(999999, suffixes), "999k");
    EXPECT_THROW(FormatNumbersExtensions::ToCompactString(1234567, suffixes), std::out_of_range);
}

struct TwoDecimalsCase {
    float number;
    float single;
    float widened;
};

class RoundTwoDecimals : public testing::TestWithParam<TwoDecimalsCase> {};

// Both roundings take halves to even, but of different products: where the single-precision
// product lands on a half that the exact one does not, the two answers part.
TEST_P(RoundTwoDecimals, MultipliesInSinglePrecision) {
    const TwoDecimalsCase& c = GetParam();
    EXPECT_EQ(FloatExtensions::RoundTo2Decimals(c.number), c.single) << c.number;
    EXPECT_EQ(BasicUtility::RoundToDecimal(c.number, 2), c.widened) << c.number;
}

// 0.015f times 100 is exactly 1.5 in single precision and goes to the even 2, giving 0.02; the
// exact product is just under 1.5 and gives 0.01. 0.025f goes the other way: 2.5 gives 0.02, but
// the exact product is just over 2.5 and gives 0.03.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundTwoDecimals,
    testing::Values(TwoDecimalsCase{0.125f, 0.12f, 0.12f}, TwoDecimalsCase{0.135f, 0.14f, 0.14f},
                    TwoDecimalsCase{1.0f, 1.0f, 1.0f}, TwoDecimalsCase{-0.125f, -0.12f, -0.12f},
                    TwoDecimalsCase{0.015f, 0.02f, 0.01f}, TwoDecimalsCase{0.025f, 0.02f, 0.03f}));

} // namespace
