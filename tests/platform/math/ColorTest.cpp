/*
 * Checks that hex colours parse with or without "#" and in either letter case, print in upper
 * case, and that wrong lengths or digits give no colour.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

TEST(Color, HexRoundTripAndRejectsBadText) {
    auto c = Color::FromHex("#FF8000");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->ToHex(), "FF8000");
    EXPECT_EQ(Color::FromHex("00ff0080")->ToHex(true), "00FF0080");
    for (const char* bad : {"", "#12345", "GG0000", "#1234567"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

} // namespace
} // namespace pr
