/*
 * Checks the conversions between numbers, hex text and colours, going from single values up to
 * whole RRGGBB and RRGGBBAA texts. Channels are floats from 0 to 1 that map onto 0 to 255.
 */
#include "foundation/utilities/text/StringToColorUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Utils::StringToColorUtils;

TEST(StringToColorUtils, HexTextsOfNumbers) {
    EXPECT_EQ(StringToColorUtils::DecToHex(5), "05");
    EXPECT_EQ(StringToColorUtils::DecToHex(10), "0A");
    EXPECT_EQ(StringToColorUtils::DecToHex(255), "FF");
    EXPECT_EQ(StringToColorUtils::DecToHex(256), "100");
    EXPECT_EQ(StringToColorUtils::HexToDec("ff"), 255);
    EXPECT_EQ(StringToColorUtils::HexToDec("7FFFFFFF"), 2147483647);
    // Eight digits fill all 32 bits, so the top bit becomes the sign and all ones read as -1.
    EXPECT_EQ(StringToColorUtils::HexToDec("FFFFFFFF"), -1);
    for (const char* bad : {"", "G1", "0x1", "123456789", " 1"})
        EXPECT_THROW(StringToColorUtils::HexToDec(bad), std::invalid_argument) << bad;
}

TEST(StringToColorUtils, ChannelsRoundHalvesToEven) {
    EXPECT_EQ(StringToColorUtils::Dec01ToHex(1.0f), "FF");
    EXPECT_EQ(StringToColorUtils::Dec01ToHex(0.5f), "80"); // 127.5 goes to the even 128
    EXPECT_EQ(StringToColorUtils::Dec01ToHex(0.0f), "00");
    EXPECT_EQ(StringToColorUtils::GetStringFromColor(1, 0, 0), "FF0000");
    // The alpha 0.2 gives 0.2 * 255 = 51, which is 33 in hex.
    EXPECT_EQ(StringToColorUtils::GetStringFromColor(0, 0.5f, 1, 0.2f), "0080FF33");
}

TEST(StringToColorUtils, ColourFromText) {
    const pr::Color translucent = StringToColorUtils::GetColorFromString("FF000080");
    EXPECT_EQ(translucent.r, 1.0f);
    EXPECT_EQ(translucent.g, 0.0f);
    EXPECT_FLOAT_EQ(translucent.a, 128.0f / 255.0f);
    const pr::Color opaque = StringToColorUtils::GetColorFromString("00ff33");
    EXPECT_FLOAT_EQ(opaque.b, 51.0f / 255.0f);
    EXPECT_EQ(opaque.a, 1.0f);
    EXPECT_EQ(StringToColorUtils::GetColorFromString("1234567").a, 1.0f); // alpha needs both digits
    // The two failures differ: a text too short for three channels is an index error, while a
    // character that is no hex digit is a bad argument.
    EXPECT_THROW(StringToColorUtils::GetColorFromString("FFF"), std::out_of_range);
    EXPECT_THROW(StringToColorUtils::GetColorFromString("#FF0000"), std::invalid_argument);
}

} // namespace
