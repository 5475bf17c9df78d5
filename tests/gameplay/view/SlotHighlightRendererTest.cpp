/*
 * Checks how a slot highlight turns the bounce value on its material into a glow. The
 * parameterised test reads the computed strength directly, without drawing a frame, while the
 * second test changes the value between frames and compares the pixels.
 */
#include "gameplay/view/SlotHighlightRenderer.h"
#include "tests/gameplay/view/BoardViewFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace view_tests {
namespace {

struct PulseCase {
    const char* name;
    // Empty leaves the property off the material, which must give the same strength as 0.
    std::optional<float> bounceValue;
    float strength;
};

class HighlightPulse : public BoardViewTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(HighlightPulse, FollowsTheBounceValueOfItsMaterial) {
    auto material = std::make_shared<pr::Material>("highlight");
    if (GetParam().bounceValue)
        material->SetFloat(SlotHighlightRenderer::BounceValueProperty, *GetParam().bounceValue);
    auto& highlight = pr::GameObject::Create("Highlight")
                          .AddComponent<SlotHighlightRenderer>(Figure("star").SlotData.Selected, material);
    EXPECT_NEAR(highlight.PulseStrength(), GetParam().strength, 1e-4f);
}

// The values are angles in radians and the strengths fit 0.5 + 0.5 sin(value): a quarter turn
// gives 1, three quarters give 0.
INSTANTIATE_TEST_SUITE_P(Values, HighlightPulse,
                         ::testing::Values(PulseCase{"Unset", std::nullopt, 0.5f}, PulseCase{"Zero", 0, 0.5f},
                                           PulseCase{"QuarterTurn", 1.5707964f, 1},
                                           PulseCase{"ThreeQuarterTurn", 4.712389f, 0},
                                           PulseCase{"FullTurn", 6.2831855f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardViewTest, HighlightGlowsBrightestAtTheTopOfItsPulse) {
    auto material = std::make_shared<pr::Material>("highlight");
    pr::GameObject::Create("Highlight")
        .AddComponent<SlotHighlightRenderer>(Figure("circle").SlotData.Selected, material);
    auto glowAt = [&](float value) {
        material->SetFloat(SlotHighlightRenderer::BounceValueProperty, value);
        Frame();
        return Brightness(AtWorld({0.1f, 0, 0}));
    };
    // Lowest and highest point of the pulse. Even at strength 0 the highlight must stand out from
    // the background, so it dims without vanishing.
    float faint = glowAt(4.712389f), bright = glowAt(1.5707964f);
    EXPECT_GT(bright, faint + 0.5f);
    EXPECT_GT(faint, Brightness(kBackground) + 0.05f);
}

} // namespace
} // namespace view_tests
