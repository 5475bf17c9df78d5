#include "gameplay/view/BlockerRenderer.h"
#include "gameplay/view/BlockerAnimations.h"
#include "gameplay/view/BoardMeshes.h"
#include "gameplay/view/BoardViewBuilder.h"
#include "tests/gameplay/view/BoardViewFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace view_tests {
namespace {

using pr::Color;
using pr::test::ColorNear;

const Color kPin = Color::FromBytes(183, 28, 28);

struct BlockerCase {
    const char* name;
    std::string_view state;
    /// What shows over the pin's middle and at its side once the state has played.
    bool doorsInTheMiddle;
    bool doorsAtTheSide;
};

/// A pin standing in a slot with a blocker over it, played into one state.
class BlockerStates : public BoardViewTest, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(BlockerStates, ShowTheDoorsWhereTheStateLeavesThem) {
    pr::GameObject& pin = pr::GameObject::Create("Pin");
    PinView view = BoardViewBuilder::AddPinView(pin.GetTransform(), Figure("none"));
    view.PinMesh->SetSharedMaterial(std::make_shared<pr::Material>("pin_red", kPin));
    pr::Ref<pr::AnimatorComponent> blocker = BoardViewBuilder::AddBlockerView(pin.GetTransform());
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({0, BoardMeshes::PinHeadHeight, 0}), kPin, 60))
        << "an unplayed blocker is open";

    blocker->Play(GetParam().state);
    RunSeconds(BlockerAnimations::Duration + 0.05);
    Frame();
    SaveArtifact(std::string("blocker-") + GetParam().name);
    auto isDoor = [](const Color& c) { return Brightness(c) > 1.2f && c.b > c.r; };
    auto isPin = [](const Color& c) { return c.r > c.b + 0.3f; };
    // Beside the seam, where the closed doors meet in their outlines.
    Color middle = AtWorld({0.04f, BoardMeshes::BlockerHeight, 0.05f});
    Color side = AtWorld({BoardMeshes::SlotRadius * 0.7f, BoardMeshes::BlockerHeight, 0.05f});
    EXPECT_EQ(isDoor(middle), GetParam().doorsInTheMiddle) << middle;
    EXPECT_EQ(isPin(middle), !GetParam().doorsInTheMiddle) << middle;
    EXPECT_EQ(isDoor(side), GetParam().doorsAtTheSide) << side;
}

INSTANTIATE_TEST_SUITE_P(States, BlockerStates,
                         ::testing::Values(BlockerCase{"FullClose", BlockerAnimations::FullClose, true, true},
                                           BlockerCase{"SemiOpen", BlockerAnimations::SemiOpen, false, true},
                                           BlockerCase{"FullOpen", BlockerAnimations::FullOpen, false, false},
                                           BlockerCase{"SemiOpenToFullOpen",
                                                       BlockerAnimations::SemiOpenToFullOpen, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardViewTest, BlockerOpensOverItsStateTime) {
    pr::GameObject& slot = pr::GameObject::Create("Slot");
    pr::Ref<pr::AnimatorComponent> blocker = BoardViewBuilder::AddBlockerView(slot.GetTransform());
    auto* doors = blocker->GetGameObject().GetComponent<BlockerRenderer>();
    EXPECT_FLOAT_EQ(doors->Openness(), 1);
    blocker->Play(BlockerAnimations::FullClose);
    RunSeconds(BlockerAnimations::Duration / 2);
    EXPECT_GT(doors->Openness(), 0.2f);
    EXPECT_LT(doors->Openness(), 0.8f);
    RunSeconds(BlockerAnimations::Duration);
    EXPECT_FLOAT_EQ(doors->Openness(), 0);
}

} // namespace
} // namespace view_tests
