/*
 * Tears elements out of ropes on a built board and checks what is left: which pins go, which can
 * still be moved, and when the signals for the last rope come. The chain tests cut the physics
 * rope and then notify its element, while the whole-rope test sends the notification alone. The
 * board is laid straight, built and settled before a tear, and time runs afterwards before the
 * pins are checked.
 */
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace board_tests {
namespace {

/// One rope of three elements in a row: a - m1 - m2 - b.
constexpr const char* kChain = R"({
  "grid": {"rows": 2, "columns": 4, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1, "y": 0, "z": -0.5}},
  "pins": [
    {"id": "a", "slot": {"column": 0, "row": 0}},
    {"id": "m1", "slot": {"column": 1, "row": 0}},
    {"id": "m2", "slot": {"column": 2, "row": 0}},
    {"id": "b", "slot": {"column": 3, "row": 0}}
  ],
  "ropes": [{"elements": [{"begin": "a", "end": "m1"}, {"begin": "m1", "end": "m2"}, {"begin": "m2", "end": "b"}]}]
})";

struct TearCase {
    const char* name;
    size_t element;
    // Ids of the pins that must be gone; a pin of the chain not listed here must remain and be
    // movable.
    std::set<std::string> pinsGone;
};

class ChainTearing : public BoardFixture {
protected:
    void BuildChain() {
        LevelTemplate chain = Parse(kChain);
        LayStraight(chain);
        Build(chain);
        StartAndSettle();
    }
    /// Cuts the element's physics rope in its middle, as the cut-rope booster does.
    void Tear(size_t element) {
        RopeElement& torn = *Field().Ropes().front()->RopeElements().at(element);
        pr::RopeActorComponent& rope = *torn.RopeControl()->Rope();
        // A failed ASSERT leaves only this helper: the notification is skipped, but the calling
        // test goes on.
        ASSERT_TRUE(rope.TearElement(static_cast<int>(rope.Elements().size() / 2)));
        torn.NotifyRopeTeared();
    }
};

class RopeTearing : public ChainTearing, public ::testing::WithParamInterface<TearCase> {};

// Three elements become two in each case. Cutting element 0 takes away a, which nothing else
// holds, while m1 stays on element 1. Cutting element 1 takes no pin, since elements 0 and 2 still
// hold m1 and m2.
TEST_P(RopeTearing, TornElementTakesAwayOnlyAPinNoOtherElementHolds) {
    BuildChain();
    Tear(GetParam().element);
    RunSeconds(1.5);

    ASSERT_EQ(RopeCount(), 1u);
    const RopeComponent& rope = *Field().Ropes().front();
    EXPECT_EQ(rope.RopeElements().size(), 2u);
    for (const char* id : {"a", "m1", "m2", "b"}) {
        bool gone = GetParam().pinsGone.count(id) > 0;
        // The fixture's level keeps references to the pins by id, and one that reads null stands
        // for a pin that is gone.
        EXPECT_EQ(level.Pins.at(id).Get() == nullptr, gone) << id;
        if (!gone) {
            EXPECT_TRUE(Pin(id).IsMovable()) << id;
        }
    }
    for (const auto& element : rope.RopeElements()) {
        EXPECT_NE(element->Begin(), nullptr);
        EXPECT_NE(element->End(), nullptr);
        EXPECT_TRUE(element->RopeControl()->Rope()->IsInSolver());
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, RopeTearing,
                         ::testing::Values(TearCase{"FirstPullsItsEndPin", 0, {"a"}},
                                           TearCase{"MiddleBetweenTwoSharedPins", 1, {}},
                                           TearCase{"LastPullsItsEndPin", 2, {"b"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTearing, PinThatOutlivesItsTornElementStillMovesWithTheRestOfTheRope) {
    BuildChain();
    // Taken before the tear, because the torn element leaves RopeElements() and index 1 would then
    // name another one.
    pr::Ref<RopeElement> torn(Field().Ropes().front()->RopeElements().at(1).Get());
    Tear(1);
    RunSeconds(1);
    // The torn element hangs on below the rope until the rope goes; here it goes first.
    ASSERT_TRUE(torn);
    torn->GetGameObject().Destroy();
    RunFrames(1);
    Press(1, 0);
    ASSERT_EQ(Field().SelectedPin(), &Pin("m1"));
    DragTo(1, 1);
    Release();
    EXPECT_EQ(Slot(1, 1).PinInSlot(), &Pin("m1"));
}

class WholeRopeTearing : public BoardFixture {};

TEST_F(WholeRopeTearing, TornLastRopeOfOneElementLeavesTheBoardWithTheWin) {
    LevelTemplate level = Parse(R"({
      "grid": {"rows": 1, "columns": 3, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -0.75, "y": 0, "z": -0.25}},
      "pins": [{"id": "a", "slot": {"column": 0, "row": 0}}, {"id": "b", "slot": {"column": 2, "row": 0}}],
      "ropes": [{"elements": [{"begin": "a", "end": "b"}]}]
    })");
    LayStraight(level);
    Build(level);
    StartAndSettle();
    int allRemoved = 0, animationDone = 0, collapseDone = 0;
    Field().OnAllRopesRemoved.Add([&] { ++allRemoved; });
    Field().OnLastRopeRemoveAnimationComplete.Add([&] { ++animationDone; });
    RopeElement& element = *Field().Ropes().front()->RopeElements().front();
    element.OnRopeElementCollapseAnimationComplete.Add([&](RopeElement&) { ++collapseDone; });
    // The rope count drops and OnAllRopesRemoved fires within this call, as no frame runs before
    // their checks. The two animation signals are checked only after a second of running.
    element.NotifyRopeTeared();
    EXPECT_EQ(RopeCount(), 0u);
    EXPECT_EQ(allRemoved, 1);
    RunSeconds(1);
    EXPECT_EQ(animationDone, 1);
    EXPECT_EQ(collapseDone, 1);
    // The local template hides the fixture's member of the same name, so the built pins have to be
    // reached through this->.
    EXPECT_EQ(this->level.Pins.at("a").Get(), nullptr);
    EXPECT_EQ(this->level.Pins.at("b").Get(), nullptr);
}

} // namespace
} // namespace board_tests
