/*
 * Pins down the text helpers: ordinal names, the search for Cyrillic letters, random strings and
 * the reading of floats. The first two are driven by tables of cases, each run as its own test,
 * while the others are plain tests. Random text can't be compared with a fixed result, so only its
 * length and alphabet are checked.
 */
#include "foundation/utilities/text/StringUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

using Utils::StringUtils;

struct OrdinalCase {
    int number;
    bool upper;
    const char* expected;
};

class Ordinal : public testing::TestWithParam<OrdinalCase> {};

TEST_P(Ordinal, NamesTheNumber) {
    EXPECT_EQ(StringUtils::ToOrdinal(GetParam().number, GetParam().upper), GetParam().expected);
}

// Numbers have names up to 31; from 32 on, and at -30, the result is the number followed by "-th".
// The flag only changes the first letter of a name and has no effect on digits.
INSTANTIATE_TEST_SUITE_P(
    Table, Ordinal,
    testing::Values(OrdinalCase{1, true, "First"}, OrdinalCase{2, false, "second"},
                    OrdinalCase{12, true, "Twelfth"}, OrdinalCase{20, false, "twentieth"},
                    OrdinalCase{21, true, "Twenty - first"}, OrdinalCase{22, true, "Twenty-second"},
                    OrdinalCase{31, true, "Thirty-first"}, OrdinalCase{32, true, "32-th"},
                    OrdinalCase{40, true, "40-th"}, OrdinalCase{101, false, "101-th"},
                    OrdinalCase{-30, true, "-30-th"}));

// These numbers lie between the named ones and the "-30-th" fallback, and they throw instead of
// giving a text.
TEST(StringUtils, OrdinalOfZeroToMinusTwentyNineIsAnIndexError) {
    for (int number : {0, -1, -29})
        EXPECT_THROW(StringUtils::ToOrdinal(number), std::out_of_range) << number;
}

struct CyrillicCase {
    const char* text;
    bool expected;
};

class Cyrillic : public testing::TestWithParam<CyrillicCase> {};

TEST_P(Cyrillic, FindsTheBasicLetters) {
    EXPECT_EQ(StringUtils::DoesContainCyrillicSymbols(GetParam().text), GetParam().expected)
        << GetParam().text;
}

// The texts are UTF-8 bytes, where a letter takes two: D1 8F is 0x11 * 64 + 0x0F = 0x44F. The
// neighbours U+0400 and U+0451 mark where the accepted letters end.
INSTANTIATE_TEST_SUITE_P(Table, Cyrillic,
                         testing::Values(CyrillicCase{"plain latin", false}, CyrillicCase{"", false},
                                         CyrillicCase{"abc \xD0\x96", true},       // Ж U+0416
                                         CyrillicCase{"\xD1\x8F", true},           // я U+044F
                                         CyrillicCase{"\xD0\x81", true},           // Ё U+0401
                                         CyrillicCase{"\xD1\x91", false},          // ё U+0451
                                         CyrillicCase{"\xD0\x80", false},          // Ѐ U+0400
                                         CyrillicCase{"\xC3\xA9t\xC3\xA9", false}, // é
                                         CyrillicCase{"\xD0", false}));            // a cut sequence

TEST(StringUtils, RandomStringDrawsFromCapitalsAndDigits) {
    const std::string text = StringUtils::RandomString(400);
    ASSERT_EQ(text.size(), 400u);
    // The set keeps one of each character, so the loop tests a symbol once and the size tells how
    // varied the text is.
    std::set<char> seen(text.begin(), text.end());
    for (char c : seen)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
    EXPECT_GT(seen.size(), 20u); // 36 symbols, 400 draws: all but a handful turn up
    EXPECT_EQ(StringUtils::RandomString(0), "");
}

TEST(StringUtils, StringToFloatReadsACommaAsThePoint) {
    EXPECT_EQ(StringUtils::StringToFloat("1,5"), 1.5f);
    EXPECT_EQ(StringUtils::StringToFloat(" -2.25 "), -2.25f);
    EXPECT_EQ(StringUtils::StringToFloat("1e3"), 1000.0f);
    // With the comma read as a point this has two points, so it is no number; a comma never
    // separates thousands here.
    EXPECT_THROW(StringUtils::StringToFloat("1,000.5"), std::invalid_argument);
    EXPECT_THROW(StringUtils::StringToFloat("abc"), std::invalid_argument);
}

} // namespace
