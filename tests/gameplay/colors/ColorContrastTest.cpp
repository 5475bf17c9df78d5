#include "gameplay/colors/ColorContrast.h"

#include <gtest/gtest.h>

namespace {

using pr::Color;

struct RatioCase {
    Color a;
    Color b;
    float ratio;
};

class ContrastRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatio, MatchesTheGuidelinesFigures) {
    EXPECT_NEAR(ColorContrast::Ratio(GetParam().a, GetParam().b), GetParam().ratio, 0.01f);
    EXPECT_NEAR(ColorContrast::Ratio(GetParam().b, GetParam().a), GetParam().ratio, 0.01f);
}

// White on black is the most there is; #777777 on white is the grey just below 4.5 : 1; pure
// green weighs most in the eye, pure blue least.
INSTANTIATE_TEST_SUITE_P(
    Colors, ContrastRatio,
    ::testing::Values(RatioCase{Color::White(), Color::Black(), 21},
                      RatioCase{Color::FromBytes(0x77, 0x77, 0x77), Color::White(), 4.48f},
                      RatioCase{Color(0, 1, 0), Color::Black(), 15.3f},
                      RatioCase{Color(0, 0, 1), Color::Black(), 2.44f},
                      RatioCase{Color::FromBytes(0x80, 0x40, 0x20), Color::FromBytes(0x80, 0x40, 0x20), 1}));

TEST(ColorContrast, RelativeLuminanceFollowsTheSrgbCurve) {
    // Below 0.04045 the curve is a straight line; above it a power of 2.4.
    EXPECT_NEAR(ColorContrast::RelativeLuminance(Color(0.04f, 0.04f, 0.04f)), 0.04f / 12.92f, 1e-6f);
    EXPECT_NEAR(ColorContrast::RelativeLuminance(Color(0.5f, 0.5f, 0.5f)), 0.2140f, 1e-4f);
}

TEST(ColorContrast, TranslucentColourIsLaidOverWhatIsUnder) {
    Color mixed = ColorContrast::Over(Color(1, 1, 1, 0.25f), Color(0, 0, 0.8f));
    EXPECT_NEAR(mixed.r, 0.25f, 1e-6f);
    EXPECT_NEAR(mixed.b, 0.85f, 1e-6f);
    EXPECT_EQ(mixed.a, 1);
}

} // namespace
