/*
 * Converts lists to and from a JSON object that holds them under the key Items, with compact and
 * indented output reading back to the same list.
 */
#include "foundation/utilities/json/JsonUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Reward {
    std::string Id;
    int Amount = 0;
    friend bool operator==(const Reward&, const Reward&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, Id, Amount)

using Utils::JsonUtils;

TEST(JsonUtils, WrapsTheArrayInItems) {
    const std::vector<Reward> rewards{{"coins", 50}, {"life", 1}};
    // Amount precedes Id although it is declared second: the library's default object sorts its
    // keys.
    EXPECT_EQ(JsonUtils::ToJson(rewards),
              R"({"Items":[{"Amount":50,"Id":"coins"},{"Amount":1,"Id":"life"}]})");
    EXPECT_EQ(JsonUtils::ToJson(std::vector<int>{}), R"({"Items":[]})");
    const std::string pretty = JsonUtils::ToJson(rewards, true);
    EXPECT_NE(pretty.find("\n    \"Items\": ["), std::string::npos) << pretty;
    EXPECT_EQ(JsonUtils::FromJson<Reward>(pretty), rewards);
}

TEST(JsonUtils, ReadsTheItemsBack) {
    EXPECT_EQ(JsonUtils::FromJson<int>(R"({"Items":[3,1,2],"Other":true})"), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(JsonUtils::FromJson<Reward>(R"({"Items":[{"Id":"x","Amount":2}]})"),
              (std::vector<Reward>{{"x", 2}}));
}

// The key is case-sensitive and must hold an array whose elements convert to the requested type;
// failures of syntax, shape and element type share one exception type.
TEST(JsonUtils, TextThatHoldsNoItemsThrows) {
    for (const char* text : {"", "[1,2]", R"({"items":[1]})", R"({"Items":{"a":1}})", R"({"Items":["x"]})"})
        EXPECT_THROW(JsonUtils::FromJson<int>(text), JsonParseError) << text;
}

} // namespace
