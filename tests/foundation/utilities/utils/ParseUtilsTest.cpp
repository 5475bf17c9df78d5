/*
 * Checks how versions, floats and ints are read from text under a chosen number style and culture.
 * Version parsing throws on bad text, while the float and int readers return a default instead.
 * The style decides which notations are allowed, such as exponents, group separators or currency
 * signs, and the culture decides which characters stand for them. Tables cover the many
 * combinations, with separate tests for what a table can't express.
 */
#include "foundation/utilities/utils/ParseUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using Utils::ParseUtils;
using Utils::VersionTuple;

TEST(ParseUtils, ParseVersionDropsLettersAndSpacesAndReadsTwoParts) {
    EXPECT_EQ(ParseUtils::ParseVersion("release 2.7"), (VersionTuple{2, 7, 0}));
    // Only the first two parts are kept and the third item stays 0, whatever the text says after
    // them.
    EXPECT_EQ(ParseUtils::ParseVersion("1.2.3"), (VersionTuple{1, 2, 0}));
    EXPECT_EQ(ParseUtils::ParseVersion("v10.0b"), (VersionTuple{10, 0, 0}));
}

TEST(ParseUtils, ParseVersionRefusesWhatIsNotAVersion) {
    // With fewer than two parts there is no second one to fetch, which is a range error; "beta"
    // loses all its letters first. The next two texts do have two parts, but one of them is not a
    // number.
    EXPECT_THROW(ParseUtils::ParseVersion("7"), std::out_of_range);
    EXPECT_THROW(ParseUtils::ParseVersion("beta"), std::out_of_range);
    EXPECT_THROW(ParseUtils::ParseVersion("1.-"), std::invalid_argument);
    EXPECT_THROW(ParseUtils::ParseVersion(".3"), std::invalid_argument);
}

} // namespace

namespace {

using Utils::CultureInfo;
using Utils::NumberStyles;

// Point and comma swap their invariant roles here, so a text read in the wrong culture gives
// another number or none.
CultureInfo CommaCulture() {
    CultureInfo culture;
    culture.name = "de-DE";
    culture.decimalSeparator = ",";
    culture.groupSeparator = ".";
    culture.currencySymbol = "\xE2\x82\xAC"; // €
    return culture;
}

TEST(ParseUtils, ParseVersionReadsPartsInTheCulture) {
    CultureInfo apostrophe;
    apostrophe.groupSeparator = "'";
    // The apostrophe groups the thousands, so "1'000" is 1000; in the default culture the same
    // text is refused.
    EXPECT_EQ(ParseUtils::ParseVersion("1'000.2", NumberStyles::Number, apostrophe),
              (VersionTuple{1000, 2, 0}));
    EXPECT_THROW(ParseUtils::ParseVersion("1'000.2", NumberStyles::Number), std::invalid_argument);
    // The euro sign is not dropped as a letter but read as the currency sign, which Any allows.
    // The point still splits the parts, although this culture uses it to group digits.
    EXPECT_EQ(ParseUtils::ParseVersion("3\xE2\x82\xAC.4", NumberStyles::Any, CommaCulture()),
              (VersionTuple{3, 4, 0}));
}

struct FloatCase {
    const char* text;
    NumberStyles styles;
    bool commaCulture;
    float expected;
};

class ParseFloatTable : public testing::TestWithParam<FloatCase> {};

TEST_P(ParseFloatTable, ReadsOrFallsBack) {
    const FloatCase& c = GetParam();
    const CultureInfo culture = c.commaCulture ? CommaCulture() : CultureInfo::Invariant();
    // The default -7 is the expected value of no readable row, so a fallback can't be mistaken for
    // a parsed number.
    EXPECT_EQ(ParseUtils::ParseFloat(c.text, c.styles, culture, -7.0f), c.expected) << c.text;
}

// "1e3" is read with Float but not with Number, and "1,000" is refused with Float, which allows no
// groups. Being out of range is not a failure: 1e40 is above the largest float, about 3.4e38, and
// becomes infinity, while 1e-60 becomes 0.
INSTANTIATE_TEST_SUITE_P(Table, ParseFloatTable,
                         testing::Values(FloatCase{"1.5", NumberStyles::Any, false, 1.5f},
                                         FloatCase{"0.1", NumberStyles::Float, false, 0.1f},
                                         FloatCase{"1,5", NumberStyles::Any, true, 1.5f},
                                         FloatCase{"1.234,5", NumberStyles::Number, true, 1234.5f},
                                         FloatCase{"(12)", NumberStyles::Any, false, -12.0f},
                                         FloatCase{"5-", NumberStyles::Number, false, -5.0f},
                                         FloatCase{"\xC2\xA4 3", NumberStyles::Any, false, 3.0f},
                                         FloatCase{"1e3", NumberStyles::Float, false, 1000.0f},
                                         FloatCase{"1e3", NumberStyles::Number, false, -7.0f},
                                         FloatCase{"1,000", NumberStyles::Float, false, -7.0f},
                                         FloatCase{"abc", NumberStyles::Any, false, -7.0f},
                                         FloatCase{"", NumberStyles::Any, false, -7.0f},
                                         FloatCase{"1.5", NumberStyles::Integer, false, -7.0f},
                                         FloatCase{"-infinity", NumberStyles::Float, false,
                                                   -std::numeric_limits<float>::infinity()},
                                         FloatCase{"1e40", NumberStyles::Float, false,
                                                   std::numeric_limits<float>::infinity()},
                                         FloatCase{"1e-60", NumberStyles::Float, false, 0.0f}));

TEST(ParseUtils, ParseFloatReadsNaNInAnyCase) {
    // NaN is unequal even to itself, so it can't be a row of the table, which compares with
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(ParseUtils::ParseFloat(" nan ", NumberStyles::Float)));
}

struct IntCase {
    const char* text;
    NumberStyles styles;
    std::int32_t expected;
};

class ParseIntTable : public testing::TestWithParam<IntCase> {};

// No default is passed, so a refused text gives the built-in -1.
TEST_P(ParseIntTable, ReadsOrGivesMinusOne) {
    EXPECT_EQ(ParseUtils::ParseInt(GetParam().text, GetParam().styles), GetParam().expected)
        << GetParam().text;
}

// A fraction is accepted only where the style allows a point and its digits are zero: "4.0" with
// Any is 4, but "4.5" is refused. 2147483647 is the largest 32-bit value, and one more falls back
// to -1 instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseIntTable,
    testing::Values(IntCase{"", NumberStyles::Integer, -1}, IntCase{" 42 ", NumberStyles::Integer, 42},
                    IntCase{"-17", NumberStyles::Integer, -17}, IntCase{"4.0", NumberStyles::Integer, -1},
                    IntCase{"4.0", NumberStyles::Any, 4}, IntCase{"4.5", NumberStyles::Any, -1},
                    IntCase{"2147483647", NumberStyles::Integer, 2147483647},
                    IntCase{"2147483648", NumberStyles::Integer, -1},
                    IntCase{"1,000", NumberStyles::Number, 1000}));

TEST(ParseUtils, ParseIntTakesTheGivenDefault) {
    EXPECT_EQ(ParseUtils::ParseInt("x", NumberStyles::Integer, CultureInfo::Invariant(), 9), 9);
}

} // namespace
