/*
 * Compares EaseValue with known points of its curves, one row per point, and checks that the eases
 * from Linear to InOutBounce start at 0 and end at 1. The rows pin the shape between those ends,
 * including curves that leave the 0 to 1 range.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace pr {
namespace {

struct EasePoint {
    const char* name;
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EasePoint> {};

// The table holds decimals rounded to at most seven places, so the comparison allows 1e-5 instead
// of asking for equality.
TEST_P(EaseValues, MatchTheCurveAtKnownPoints) {
    EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

// The numbers follow from the usual formulas. InOutQuad is 2 * 0.25^2 = 0.125 in its first half
// and 1 - 2 * 0.25^2 = 0.875 in its second, so both branches are covered. InBounce mirrors
// OutBounce, 1 - 0.765625 = 0.234375, and InOutBounce at 0.75 is (1 + 0.765625) / 2 = 0.8828125.
// Back and Elastic rows lie outside 0 to 1, so clamping the result would break them.
INSTANTIATE_TEST_SUITE_P(Points, EaseValues,
                         ::testing::Values(EasePoint{"Linear", Ease::Linear, 0.3f, 0.3f},
                                           EasePoint{"InSine", Ease::InSine, 0.5f, 0.2928932f},
                                           EasePoint{"OutSine", Ease::OutSine, 0.5f, 0.7071068f},
                                           EasePoint{"InOutSine", Ease::InOutSine, 0.25f, 0.1464466f},
                                           EasePoint{"InQuad", Ease::InQuad, 0.5f, 0.25f},
                                           EasePoint{"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
                                           EasePoint{"InOutQuadFirstHalf", Ease::InOutQuad, 0.25f, 0.125f},
                                           EasePoint{"InOutQuadSecondHalf", Ease::InOutQuad, 0.75f, 0.875f},
                                           EasePoint{"InCubic", Ease::InCubic, 0.5f, 0.125f},
                                           EasePoint{"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
                                           EasePoint{"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
                                           EasePoint{"InQuart", Ease::InQuart, 0.5f, 0.0625f},
                                           EasePoint{"OutQuart", Ease::OutQuart, 0.5f, 0.9375f},
                                           EasePoint{"InOutQuint", Ease::InOutQuint, 0.75f, 0.984375f},
                                           EasePoint{"InExpo", Ease::InExpo, 0.5f, 0.03125f},
                                           EasePoint{"OutExpo", Ease::OutExpo, 0.5f, 0.96875f},
                                           EasePoint{"InCirc", Ease::InCirc, 0.5f, 0.1339746f},
                                           EasePoint{"OutCirc", Ease::OutCirc, 0.5f, 0.8660254f},
                                           EasePoint{"InBackDipsBelowZero", Ease::InBack, 0.5f, -0.0876975f},
                                           EasePoint{"OutBackOvershoots", Ease::OutBack, 0.5f, 1.0876975f},
                                           EasePoint{"InOutBack", Ease::InOutBack, 0.25f, -0.0996818f},
                                           EasePoint{"InElastic", Ease::InElastic, 0.5f, -0.015625f},
                                           EasePoint{"OutElastic", Ease::OutElastic, 0.5f, 1.015625f},
                                           EasePoint{"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
                                           EasePoint{"InBounce", Ease::InBounce, 0.5f, 0.234375f},
                                           EasePoint{"InOutBounce", Ease::InOutBounce, 0.75f, 0.8828125f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseValues, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the values between Linear and InOutBounce being
    // contiguous. An ease declared after InOutBounce isn't covered until this bound moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-6f) << "ease " << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-6f) << "ease " << e;
    }
}

} // namespace
} // namespace pr
