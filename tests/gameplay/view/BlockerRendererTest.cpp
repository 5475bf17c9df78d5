/*
 * Checks how the blocker's doors over a pin follow the animator, both in drawn pixels and in
 * Openness(), which goes from 0 shut to 1 open. The fixture puts blocker and animator on one
 * object under a red pin; a test plays a state by name, lets frames pass, then reads colours or
 * openness. Positions carry over between states within a test, so what was played before decides
 * where the next travel begins.
 */
#include "gameplay/view/BlockerRenderer.h"
#include "gameplay/builder/BoardLayout.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/MeshRendererComponent.h"
#include "tests/gameplay/view/BoardViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace view_tests {
namespace {

using pr::Color;

const Color kPin = Color::FromBytes(183, 28, 28);
// Has to agree with the state length in BoardLayout::BlockerAnimator(), as the waits below are
// reckoned from it.
constexpr float kStateLength = 0.25f;

/// A red pin with the board's blocker over it.
class BlockerTest : public BoardViewTest {
protected:
    BlockerTest() {
        pr::GameObject& pin = pr::GameObject::Create("Pin");
        pin.AddComponent<pr::MeshRendererComponent>(std::string(BoardMeshes::PinBody),
                                                    std::make_shared<pr::Material>("pin_red", kPin));
        pr::GameObject& object = pr::GameObject::Create("Blocker", &pin.GetTransform());
        blocker = &object.AddComponent<BlockerRenderer>();
        animator = &object.AddComponent<pr::AnimatorComponent>(BoardLayout::BlockerAnimator());
    }

    /// Plays a state and runs frames until it has ended.
    void PlayThrough(std::string_view state) {
        animator->Play(state);
        RunSeconds(kStateLength + 0.05);
    }
    /// Openness after each frame of the next `seconds`.
    std::vector<float> OpennessOver(double seconds) {
        std::vector<float> values;
        // Counts at 60 frames a second: 0.3 s gives 18 values, the first taken after one frame has
        // run.
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            RunFrames(1);
            values.push_back(blocker->Openness());
        }
        return values;
    }

    BlockerRenderer* blocker = nullptr;
    pr::AnimatorComponent* animator = nullptr;
};

struct StateCase {
    const char* name;
    std::string_view state;
    bool doorsInTheMiddle;
    bool doorsAtTheSide;
};

class BlockerStates : public BlockerTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(BlockerStates, ShowTheDoorsWhereTheStateLeavesThem) {
    // The first state played jumps straight to its end, so opening fully first gives each case the
    // same start and makes its own state travel.
    PlayThrough(BlockerRenderer::FullOpen);
    PlayThrough(GetParam().state);
    Frame();
    SaveArtifact(std::string("blocker-") + GetParam().name);
    // Before shading the pin's red sums to about 0.94 and has r well above b, so it fails the door
    // test on both counts.
    auto isDoor = [](const Color& c) { return Brightness(c) > 1.2f && c.b > c.r; };
    auto isPin = [](const Color& c) { return c.r > c.b + 0.3f; };
    // Beside the seam, where closed doors meet in their outlines.
    Color middle = AtWorld({0.04f, BoardMeshes::BlockerHeight, 0.05f});
    // At 0.7 of the slot radius a half open door still covers the pin while the seam is already
    // bare, which tells SemiOpen from FullClose and FullOpen.
    Color side = AtWorld({BoardMeshes::SlotRadius * 0.7f, BoardMeshes::BlockerHeight, 0.05f});
    EXPECT_EQ(isDoor(middle), GetParam().doorsInTheMiddle) << middle;
    EXPECT_EQ(isPin(middle), !GetParam().doorsInTheMiddle) << middle;
    EXPECT_EQ(isDoor(side), GetParam().doorsAtTheSide) << side;
}

INSTANTIATE_TEST_SUITE_P(States, BlockerStates,
                         ::testing::Values(StateCase{"FullClose", BlockerRenderer::FullClose, true, true},
                                           StateCase{"SemiOpen", BlockerRenderer::SemiOpen, false, true},
                                           StateCase{"FullOpen", BlockerRenderer::FullOpen, false, false},
                                           StateCase{"SemiOpenToFullOpen",
                                                     BlockerRenderer::SemiOpenToFullOpen, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockerTest, FirstStateShowsAtOnceWhereItEnds) {
    animator->Play(BlockerRenderer::SemiOpen);
    RunFrames(1);
    EXPECT_FLOAT_EQ(blocker->Openness(), 0.5f);
}

TEST_F(BlockerTest, EachStateCarriesTheDoorsOnFromWhereTheyWereOverItsLength) {
    PlayThrough(BlockerRenderer::FullClose);
    EXPECT_FLOAT_EQ(blocker->Openness(), 0);
    animator->Play(BlockerRenderer::SemiOpen);
    std::vector<float> opening = OpennessOver(kStateLength + 0.05);
    // Of 18 values, index 6 is the seventh frame, about 0.12 s into 0.25 s; doors that jumped
    // would already read 0.5 and doors that had not moved 0.
    EXPECT_GT(opening[opening.size() / 3], 0.05f);
    EXPECT_LT(opening[opening.size() / 3], 0.45f);
    EXPECT_FLOAT_EQ(opening.back(), 0.5f);
    // Half open to open, then the state that follows by itself keeps them open.
    animator->Play(BlockerRenderer::SemiOpenToFullOpen);
    std::vector<float> rest = OpennessOver(2 * kStateLength + 0.1);
    for (size_t i = 1; i < rest.size(); ++i)
        EXPECT_GE(rest[i], rest[i - 1]) << "frame " << i;
    EXPECT_FLOAT_EQ(rest.back(), 1);
    EXPECT_TRUE(animator->IsInState(BlockerRenderer::FullOpen));
}

TEST_F(BlockerTest, ReplayingAStateStartsItsTravelAgainFromWhereTheDoorsAre) {
    PlayThrough(BlockerRenderer::FullOpen);
    animator->Play(BlockerRenderer::FullClose);
    RunSeconds(kStateLength / 2);
    float halfway = blocker->Openness();
    animator->Play(BlockerRenderer::FullClose);
    RunFrames(1);
    // One frame moves the doors only a little; had the replay begun again from fully open, the
    // value would be near 1.
    EXPECT_NEAR(blocker->Openness(), halfway, 0.1f);
    // A whole length is needed again, as the replay restarts the state though only part of the way
    // is left.
    RunSeconds(kStateLength);
    EXPECT_FLOAT_EQ(blocker->Openness(), 0);
}

} // namespace
} // namespace view_tests
