/*
 * Checks the conversion between JSON values and text in both directions, mostly through tables of
 * cases. Writing is compared character by character, since number formats and escapes are part of
 * the expected output. Reading is compared by value and, for numbers, by the stored kind as well.
 * A round trip then joins the two directions, and a last group covers texts that must be refused,
 * including nesting one level beyond the limit.
 */
#include "foundation/utilities/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// The name becomes the suffix of the generated test's name, so it must be unique in its table and
// hold letters and digits alone.
struct SerializeCase {
    const char* name;
    JsonValue value;
    std::string expected;
};

class JsonSerialize : public testing::TestWithParam<SerializeCase> {};

TEST_P(JsonSerialize, WritesCompactText) {
    EXPECT_EQ(JsonUtility::Serialize(GetParam().value), GetParam().expected);
}

// NaN is unequal even to itself, so these cases can be checked through the written text but not by
// comparing values.
constexpr float FloatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, JsonSerialize,
    testing::Values(
        SerializeCase{"Null", nullptr, "null"}, SerializeCase{"True", true, "true"},
        SerializeCase{"Negative", -5, "-5"},
        SerializeCase{"Wide", std::int64_t{9007199254740993}, "9007199254740993"},
        SerializeCase{"UnsignedMax", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        SerializeCase{"Tenth", 0.1, "0.1"}, SerializeCase{"FloatTenthShortest", 0.1f, "0.1"},
        SerializeCase{"NegativeHalf", -2.5, "-2.5"},
        SerializeCase{"FifteenDigitsPositional", 123456789012345.0, "123456789012345"},
        SerializeCase{"LargeScientific", 1e15, "1E+15"}, SerializeCase{"SmallPositional", 0.0001, "0.0001"},
        SerializeCase{"SmallScientific", 0.00001, "1E-05"}, SerializeCase{"FloatScientific", 1e7f, "1E+07"},
        SerializeCase{"FloatPositional", 1234567.0f, "1234567"},
        SerializeCase{"NaNIsNull", std::numeric_limits<double>::quiet_NaN(), "null"},
        SerializeCase{"FloatNaNIsNull", FloatNaN, "null"}, SerializeCase{"InfinityIsNull", Infinity, "null"},
        SerializeCase{"NegativeInfinityIsNull", -std::numeric_limits<float>::infinity(), "null"},
        SerializeCase{"QuoteBackslashSlash", "a\"b\\c/d", R"("a\"b\\c/d")"},
        SerializeCase{"ShortEscapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
        SerializeCase{"OtherControls", std::string("\x01\x1f\x7f"), R"("\u0001\u001f\u007f")"},
        SerializeCase{"NonAscii", "\xC3\xA9", R"("\u00e9")"},
        SerializeCase{"OutsideBasicPlane", "\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        SerializeCase{"InvalidByte",
                      "a\xFF"
                      "b",
                      R"("a\ufffdb")"},
        SerializeCase{"TruncatedSequence", "\xE2\x82", R"("\ufffd\ufffd")"},
        SerializeCase{"Character", 'x', R"("x")"},
        SerializeCase{"MapWithNewline", JsonMap{{"a", 1}, {"b", "x\ny"}}, R"({"a":1,"b":"x\ny"})"},
        SerializeCase{"MapKeepsOrder", JsonMap{{"z", 1}, {"a", 2}}, R"({"z":1,"a":2})"},
        SerializeCase{"SortedMapOfTexts", std::map<std::string, std::string>{{"b", "2"}, {"a", "1"}},
                      R"({"a":"1","b":"2"})"},
        SerializeCase{"OrderedMapOfNumbers", OrderedMap<std::string, double>{{"z", 0.5}, {"a", 2}},
                      R"({"z":0.5,"a":2})"},
        SerializeCase{"ListOfWholeNumbers", std::vector<long>{1, -2, 3000000000}, "[1,-2,3000000000]"},
        SerializeCase{"Nested", JsonList{1, "a", nullptr, JsonList{true}, JsonMap{}},
                      R"([1,"a",null,[true],{}])"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    const char* text;
    JsonValue expected;
};

class JsonDeserializeNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(JsonDeserializeNumber, KeepsTheWidthTheNumberNeeds) {
    const JsonValue read = JsonUtility::Deserialize(GetParam().text);
    // The stored alternative is compared as well as the value, so a number held in a wider or
    // different type than expected fails here even if it is numerically equal.
    EXPECT_EQ(read.Value().index(), GetParam().expected.Value().index());
    EXPECT_EQ(read, GetParam().expected);
}

// Each limit is paired with its neighbour: 2147483647 fits 32 bits and 2147483648 moves to 64.
// 9223372036854775808 is 2^63, one too many for a signed 64-bit integer, so it becomes unsigned;
// twenty nines exceed that too and round to the double 1e20. A fraction or exponent makes a double
// even when the value is whole, as in 1e3, while -0 is the integer 0 without a sign.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonDeserializeNumber,
    testing::Values(NumberCase{"Int32Max", "2147483647", 2147483647},
                    NumberCase{"Int32Min", "-2147483648", std::numeric_limits<std::int32_t>::min()},
                    NumberCase{"AboveInt32", "2147483648", std::int64_t{2147483648}},
                    NumberCase{"BelowInt32", "-2147483649", std::int64_t{-2147483649}},
                    NumberCase{"AboveInt64", "9223372036854775808", std::uint64_t{9223372036854775808u}},
                    NumberCase{"BeyondSixtyFourBits", "99999999999999999999", 1e20},
                    NumberCase{"FractionIsDouble", "0.1", 0.1}, NumberCase{"ExponentIsDouble", "1e3", 1000.0},
                    NumberCase{"NegativeZero", "-0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonDeserialize, ReadsObjectsInTextOrderWithEscapes) {
    const JsonValue read =
        JsonUtility::Deserialize(R"({"b":"a\/b\u00e9\n\ud83d\ude00","a":[true,false,null,{"c":1}],"b2":{}})");
    const JsonMap expected{{"b", "a/b\xC3\xA9\n\xF0\x9F\x98\x80"},
                           {"a", JsonList{true, false, nullptr, JsonMap{{"c", 1}}}},
                           {"b2", JsonMap{}}};
    EXPECT_EQ(read, JsonValue(expected));
    ASSERT_TRUE(read.Is<JsonMap>());
    // Looks at the first entry directly to prove the text's order is kept; sorted keys would put
    // "a" first.
    EXPECT_EQ(read.As<JsonMap>()->begin()->first, "b");
}

// The doubles here are written with a fraction or an exponent, so they read back as doubles. A
// double of 2 is written as 2 and would come back as an integer.
TEST(JsonDeserialize, ReadsBackWhatItWrote) {
    const JsonValue value = JsonMap{{"name", "tab\there \"quoted\" \xC3\xA9"},
                                    {"numbers", JsonList{0.1, -2.5e-7, 1e300, std::int64_t{-9000000000}, 7}},
                                    {"flags", JsonList{true, nullptr}}};
    EXPECT_EQ(JsonUtility::Deserialize(JsonUtility::Serialize(value)), value);
}

class JsonDeserializeMalformed : public testing::TestWithParam<std::string> {};

TEST_P(JsonDeserializeMalformed, ThrowsAParseError) {
    EXPECT_THROW(JsonUtility::Deserialize(GetParam()), JsonParseError) << GetParam();
}

// The text with an embedded zero needs its explicit length of 4: built from the bare literal, the
// string would end at the zero and leave the valid text {}. The last case closes all its brackets,
// so its depth alone, one above MaxDepth, makes it fail.
INSTANTIATE_TEST_SUITE_P(Texts, JsonDeserializeMalformed,
                         testing::Values("", "{", "[1,]", R"({"a" 1})", "nul", "1.2.3", R"("\x")", "[1] 2",
                                         std::string("{}\0x", 4),
                                         std::string(OutsideJson::MaxDepth + 1, '[') +
                                             std::string(OutsideJson::MaxDepth + 1, ']')));

// The limit is inclusive: exactly MaxDepth nested lists are read, and one more is refused in the
// table of malformed texts.
TEST(JsonDeserialize, AcceptsNestingUpToTheLimit) {
    const std::string deepest =
        std::string(OutsideJson::MaxDepth, '[') + std::string(OutsideJson::MaxDepth, ']');
    EXPECT_TRUE(JsonUtility::Deserialize(deepest).Is<JsonList>());
}

} // namespace
