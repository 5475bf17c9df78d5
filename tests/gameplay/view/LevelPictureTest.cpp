#include "tests/gameplay/view/LevelPictureFixture.h"

#include "gameplay/colors/ColorContrast.h"
#include "gameplay/pins/RopePin.h"
#include "gameplay/ropes/RopeElement.h"
#include "gameplay/view/BoardMeshes.h"
#include "gameplay/view/RopeRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace view_tests {
namespace {

TEST_F(LevelPicture, KnownLevelShowsItsWholeBoardWithRopesAndPinsInTheirSchemeColours) {
    Open("level_002.json");
    Frame();
    Save("level-002");
    ASSERT_EQ(RopeCount(), 2u);
    std::vector<RopeColorSchemeData> schemes = level.ColorSchemes->GetActiveRopesColorScheme(1);
    for (size_t rope = 0; rope < RopeCount(); ++rope) {
        SCOPED_TRACE("rope " + std::to_string(rope));
        EXPECT_EQ(RopeColor(rope), schemes[rope % schemes.size()].RopeMaterial.Color);
        EXPECT_GT(ShareInItsColour(rope), 0.6f);
        // The pin heads beside their figures take the scheme's pin colour.
        RopeElement& element = *Field().Ropes()[rope]->RopeElements()[0];
        for (RopePin* pin : {element.Begin(), element.End()}) {
            pr::Vector3 head =
                pin->GetTransform().Position() + pr::Vector3(0.09f, BoardMeshes::PinHeadHeight, 0);
            Color seen = At(head);
            EXPECT_LT(HueDistance(seen, schemes[rope % schemes.size()].PinMaterial.Color), 15)
                << pin->GetGameObject().Name() << " " << seen;
            EXPECT_GT(Saturation(seen), 0.3f) << pin->GetGameObject().Name() << " " << seen;
        }
    }
    // The board lies inside the screen, clear of its edges.
    pr::Bounds box = level.Field->Grid()->Bounds();
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            pr::Vector3 corner = box.center + pr::Vector3(sx * box.extents.x, 0, sz * box.extents.z);
            std::optional<pr::Vector2> p = OnScreen(corner);
            ASSERT_TRUE(p.has_value()) << corner;
            EXPECT_GT(p->x, 20);
            EXPECT_LT(p->x, kWidth - 20);
        }
    // An empty slot shows its dark hole (round its figure) on the lighter meadow.
    Color hole = At(Slot(2, 1).GetTransform().Position() + pr::Vector3(0.15f, 0, 0)),
          meadow = At(box.center + pr::Vector3(0, 0, 1.2f));
    EXPECT_LT(Brightness(hole), Brightness(meadow)) << hole << " " << meadow;
    EXPECT_GT(ColorContrast::Ratio(hole, meadow), 1.4f) << hole << " " << meadow;
}

TEST_F(LevelPicture, PickedPinRisesLargerAndItsShadowFallsAwayOnTheBoard) {
    Open("level_002.json");
    RopePin& pin = Pin("b1");
    Color pinColor = PinColor(pin);
    auto headOnScreen = [&] { return HeadOnScreen(pin); };
    Frame();
    pr::Vector2 restingHead = headOnScreen();
    int restingWidth = HeadWidth(*shot, restingHead, pinColor);
    // The spot beside the resting pin where a lifted pin's shadow falls (the light comes from the upper
    // left).
    pr::Vector3 under = pin.GetTransform().Position() + pr::Vector3(0.2f, BoardMeshes::ShadowHeight, -0.26f);
    Color boardThere = At(under);

    Press(1, 2);
    ASSERT_GT(pin.GetTransform().Position().y, 0.3f) << "the pin was not lifted";
    Frame();
    Save("level-002-lifted");
    EXPECT_GT(HeadWidth(*shot, headOnScreen(), pinColor), restingWidth * 1.08f);
    // On the dark meadow a shadow takes a share of the light, not a fixed amount.
    EXPECT_LT(Brightness(At(under)), 0.85f * Brightness(boardThere)) << "no shadow away from the lifted pin";
    Release();
}

TEST_F(LevelPicture, StretchedRopeTakesItsLimitTintAndLosesItWhenThePinIsIn) {
    Open("level_002.json");
    size_t rope = 1;
    Color before = RopeColor(rope);
    Press(1, 2);
    DragTo(2, 1);
    auto material = Field().Ropes()[rope]->RopeElements()[0]->RopeControl()->Renderer()->SharedMaterial();
    // Led far past the rope's length: the board reports the stretch on the rope's material.
    for (int i = 0; i < 60 && material->GetFloat(RopeRenderer::LimitFactorProperty) < 1; ++i) {
        Field().ProcessDrag({4, 0},
                            FingerPoint(Slot(2, 1).GetTransform().Position() + pr::Vector3(-1.5f, 0, 0.5f)));
        RunFrames(1);
    }
    ASSERT_EQ(material->GetFloat(RopeRenderer::LimitFactorProperty), 1) << "the rope never reached its limit";
    Frame();
    Save("level-002-stretched");
    float tinted = ShareInItsColour(rope);
    Release();
    Frame();
    EXPECT_EQ(material->GetFloat(RopeRenderer::LimitFactorProperty), 0);
    EXPECT_EQ(RopeColor(rope), before);
    EXPECT_LT(tinted, 0.5f) << "the stretched rope kept its own colour";
    EXPECT_GT(ShareInItsColour(rope), 0.6f);
}

} // namespace
} // namespace view_tests
