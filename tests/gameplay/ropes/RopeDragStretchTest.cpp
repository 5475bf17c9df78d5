#include "gameplay/ropes/RopeControlComponent.h"
#include "platform/render/Material.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

// On the real solver: a pin dragged past its rope's length stretches the rope, and the stretch
// holds the pin back and tints the rope.
namespace board_tests {
namespace {

/// One rope between pins one unit apart, at exactly that length, with room to drag past it.
constexpr const char* kOneTautRope = R"({
  "grid": {"rows": 1, "columns": 6, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1.5, "y": 0, "z": -0.25}},
  "pins": [{"id": "a", "slot": {"column": 0, "row": 0}}, {"id": "b", "slot": {"column": 2, "row": 0}}],
  "ropes": [{"elements": [{"begin": "a", "end": "b", "particleCount": 21}]}]
})";

class RopeDragStretch : public BoardFixture {
protected:
    RopeControlComponent& Control() const {
        return *Field().Ropes().front()->RopeElements().front()->RopeControl();
    }
    float Stretch() const { return Control().Rope()->CurrentLength() - Control().Rope()->RestLength(); }
};

TEST_F(RopeDragStretch, DraggedPastItsLengthTheRopeStretchesHoldsThePinBackAndTints) {
    settings.RopeColorSchemes.resize(1);
    LevelTemplate level = Parse(kOneTautRope);
    LayStraight(level);
    Build(level);
    StartAndSettle();
    EXPECT_NEAR(Control().PinMoveConstrain(), 0.0f, 0.05f) << "a rope at rest holds nothing back";

    Press(2, 0);
    Field().ProcessDrag({0, 1}, FingerPoint(5, 0));
    RunFixedSteps(60);
    EXPECT_GT(Stretch(), 0.1f) << "the rope stretches as the pin pulls its ends apart";
    EXPECT_GT(Control().PinMoveConstrain(), 0.2f);
    EXPECT_LT(Pin("b").GetTransform().Position().x, CellCenter(5, 0).x - 0.2f)
        << "the stretch holds the pin back";
    Control().HighlightRopeLimits(true);
    const auto& material = Control().Renderer()->SharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetFloat(RopeControlComponent::RopeLimitFactor), 1.0f)
        << "held at its limit, the rope tints";

    Release();
}

} // namespace
} // namespace board_tests
