/*
 * Checks which texts JsonInput::Parse takes and what reason it gives for the others. The helpers
 * build nested texts of an exact depth, so that the tests can sit right at the limit and one level
 * beyond it. Refused texts are parsed both into the default JSON type and into ordered_json, since
 * both must turn them down. Accepted texts must leave the error empty.
 */
#include "platform/json/JsonInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using pr::JsonInput;
using ::testing::HasSubstr;

// A depth of 2 gives "[[]]".
std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// A depth of 2 gives {"a":{"a":1}}; the innermost value is a number and adds no level.
std::string NestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "{\"a\":";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

// Reason needs to be only a part of the error, so the rest of the wording may change.
struct RefusedCase {
    const char* Name;
    std::string Text;
    const char* Reason;
};

class JsonInputRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(JsonInputRefuses, WithAClearReason) {
    const auto& c = GetParam();
    const auto result = JsonInput::Parse(c.Text);
    EXPECT_FALSE(result) << c.Name;
    EXPECT_THAT(result.Error, HasSubstr(c.Reason)) << c.Name;
    EXPECT_FALSE(JsonInput::Parse<nlohmann::ordered_json>(c.Text)) << c.Name;
}

using namespace std::string_literals;

// The s suffix keeps the NUL bytes, where a plain literal would end at the first one. {"a":1}
// fills offsets 0 to 6, so the NUL after it is at offset 7. The text that is never closed must
// fail for its depth, not for its missing brackets. The bytes ff and fe never occur in UTF-8, and
// 1e400 is beyond the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    BadTexts, JsonInputRefuses,
    ::testing::Values(
        RefusedCase{"ArraysOneTooDeep", Nested(JsonInput::MaxDepth + 1), "nested deeper than 64"},
        RefusedCase{"ObjectsOneTooDeep", NestedObjects(JsonInput::MaxDepth + 1), "nested deeper than 64"},
        RefusedCase{"FarTooDeep", Nested(100000), "nested deeper than 64"},
        RefusedCase{"DeepButNeverClosed", std::string(100000, '['), "nested deeper than 64"},
        RefusedCase{"TrailingNulAndGarbage", "{\"a\":1}\0garbage"s, "NUL byte at offset 7"},
        RefusedCase{"TrailingNul", "[1]\0"s, "NUL byte at offset 3"},
        RefusedCase{"NulInsideString", "[\"a\0b\"]"s, "NUL byte at offset 3"},
        RefusedCase{"TrailingValue", "{\"a\":1} {\"b\":2}", "parse error"},
        RefusedCase{"TrailingGarbage", "[1]x", "parse error"}, RefusedCase{"Empty", "", "parse error"},
        RefusedCase{"InvalidUtf8", "[\"\xff\xfe\"]", "parse error"},
        RefusedCase{"UnclosedString", "[\"abc", "parse error"},
        RefusedCase{"NumberBeyondDouble", "[1e400]", "number overflow"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct AcceptedCase {
    const char* Name;
    std::string Text;
};

class JsonInputAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(JsonInputAccepts, WholeValues) {
    const auto result = JsonInput::Parse(GetParam().Text);
    EXPECT_TRUE(result) << result.Error;
    EXPECT_TRUE(result.Error.empty());
}

// In the case with the escaped backslash, the quote after the two backslashes closes the string,
// so the brackets behind it are real nesting. The escaped NUL is six plain characters in the text
// and is allowed, unlike a raw NUL byte.
INSTANTIATE_TEST_SUITE_P(
    GoodTexts, JsonInputAccepts,
    ::testing::Values(AcceptedCase{"AtTheDepthLimit", Nested(JsonInput::MaxDepth)},
                      AcceptedCase{"ObjectsAtTheDepthLimit", NestedObjects(JsonInput::MaxDepth)},
                      // Brackets and escaped quotes inside strings are text, not nesting.
                      AcceptedCase{"BracketsInStrings", "[\"" + std::string(200, '[') + "\\\"{{{\"]"},
                      AcceptedCase{"EscapedBackslashBeforeQuote", "[\"a\\\\\",[[1]]]"},
                      AcceptedCase{"TrailingWhiteSpace", "{\"a\":1} \n\t\r\n"}, AcceptedCase{"Scalar", "42"},
                      AcceptedCase{"EscapedNul", "[\"a\\u0000b\"]"}),
    [](const auto& info) { return std::string(info.param.Name); });

// ordered_json keeps "b" before "a" as written; the default type sorts its keys and would print
// them the other way round.
TEST(JsonInput, ParsedValueIsTheWholeDocument) {
    const auto result = JsonInput::Parse<nlohmann::ordered_json>("{\"b\":[1,2],\"a\":{\"c\":\"]\"}}");
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.Value->dump(), "{\"b\":[1,2],\"a\":{\"c\":\"]\"}}");
}

} // namespace
