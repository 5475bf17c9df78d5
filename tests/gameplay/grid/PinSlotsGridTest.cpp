/*
 * Checks how the slot grid maps world points to cells, turns over, reports its bounds and is hit
 * by rays. The shared SetUp starts a board of 3 x 2 cells of size 1, spanning x 0 to 3 and z 0 to
 * 2. A flip runs over time, so tests go through FlipAndWait before they look at positions or cells
 * again.
 */
#include "platform/ropes/ScriptedRopeSolver.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace board_tests {
namespace {

/// Three columns of width 1 from x = 0, two rows of depth 1 from z = 0.
constexpr const char* kThreeColumns = R"({
  "grid": {"rows": 2, "columns": 3, "cellSize": {"x": 1, "y": 1}, "gridPivot": {"x": 0, "y": 0, "z": 0}},
  "pins": [{"id": "a", "slot": {"column": 0, "row": 0}}, {"id": "b", "slot": {"column": 2, "row": 1}}],
  "ropes": [{"elements": [{"begin": "a", "end": "b", "ropeMaxLength": 2.3, "particleCount": 24}]}]
})";

class PinSlotsGridTest : public BoardFixture {
protected:
    void SetUp() override {
        Build(Parse(kThreeColumns), std::make_unique<pr::ScriptedRopeSolver>());
        StartAndSettle();
    }
    PinSlotsGrid& Grid() { return *Field().Grid(); }
    /// The column and row of the cell the grid answers for a world point.
    std::pair<int, int> CellAt(float x, float z) {
        PinSlot* slot = Grid().GetCellByWorldCoords({x, 0, z}).HandledObject();
        for (const auto& [cell, ref] : level.Slots)
            if (ref.Get() == slot) return cell;
        return {-1, -1};
    }
    // ASSERT_TRUE returns from the enclosing function, so this helper has to return void.
    void FlipAndWait() {
        bool done = false;
        Grid().Flip(0.2f, [&done] { done = true; });
        ASSERT_TRUE(RunUntil([&done] { return done; }, 1));
    }
};

struct LookupCase {
    const char* name;
    float x;
    float z;
    std::pair<int, int> cell;
    std::pair<int, int> flippedCell;
};

class GridLookup : public PinSlotsGridTest, public ::testing::WithParamInterface<LookupCase> {};

// A flip turns column c into 2 - c and keeps the row. At x 2.5 and z 0.5 the cell is (2, 0) and
// then (0, 0). Points outside take the nearest edge cell: x 9 and z -3 give (2, 0), and (0, 0)
// once flipped.
TEST_P(GridLookup, MirrorsColumnsWhileTurnedOverAndClampsToTheEdges) {
    EXPECT_EQ(CellAt(GetParam().x, GetParam().z), GetParam().cell);
    FlipAndWait();
    EXPECT_EQ(CellAt(GetParam().x, GetParam().z), GetParam().flippedCell);
}

INSTANTIATE_TEST_SUITE_P(Points, GridLookup,
                         ::testing::Values(LookupCase{"Inside", 2.5f, 0.5f, {2, 0}, {0, 0}},
                                           LookupCase{"FarLeft", -4, 0.5f, {0, 0}, {2, 0}},
                                           LookupCase{"FarRightAndBehind", 9, -3, {2, 0}, {0, 0}},
                                           LookupCase{"SecondRowKeepsItsRow", 0.5f, 1.5f, {0, 1}, {2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinSlotsGridTest, BoxSpansTheAuthoredCellsAtThePivotHeight) {
    pr::Bounds box = Grid().Bounds();
    // Three columns by two rows of size 1 put the centre at (1.5, 0, 1). Extents are half sizes
    // and equal the centre here because the pivot is at the origin.
    EXPECT_EQ(box.center, pr::Vector3(1.5f, 0, 1));
    EXPECT_EQ(box.extents, pr::Vector3(1.5f, 0, 1));
}

TEST_F(PinSlotsGridTest, TwoFlipsBringTheBoardBack) {
    std::vector<pr::Vector3> before;
    for (const auto& [cell, slot] : level.Slots)
        before.push_back(slot->GetTransform().Position());
    pr::Vector3 pin = Pin("a").GetTransform().Position();
    FlipAndWait();
    EXPECT_TRUE(Grid().IsFlipped());
    // The board turns about its middle at x 1.5, so x becomes 3 - x: a pin at 0.5 ends at 2.5.
    EXPECT_NEAR(Pin("a").GetTransform().Position().x, 3 - pin.x, 1e-4f) << "the half turn mirrors x";
    EXPECT_NEAR(Pin("a").GetTransform().Up().y, 1, 1e-4f) << "pins stay upright";
    FlipAndWait();
    EXPECT_FALSE(Grid().IsFlipped());
    // Both loops walk the same container in the same order, so before[i] belongs to the slot being
    // compared.
    size_t i = 0;
    for (const auto& [cell, slot] : level.Slots)
        EXPECT_LT(pr::Vector3::Distance(slot->GetTransform().Position(), before[i++]), 1e-4f);
}

TEST_F(PinSlotsGridTest, TurnedOverPinIsPickedWhereItNowStands) {
    FlipAndWait();
    // The position is read after the flip, so the touch aims at the pin's new place and not at its
    // authored cell.
    pr::Vector3 shown = Pin("a").GetTransform().Position();
    Field().ProcessTouch(FingerPoint(shown), true);
    EXPECT_EQ(Field().SelectedPin(), &Pin("a"));
}

struct PlaneCase {
    const char* name;
    pr::Vector3 origin;
    pr::Vector3 direction;
    bool hits;
};

class GridPlane : public PinSlotsGridTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(GridPlane, HitsOnlyRaysGoingTowardsIt) {
    // The start value is neither on the plane nor zero, so it shows whether a miss really writes
    // the zero vector.
    pr::Vector3 hit{9, 9, 9};
    bool hits = Grid().TryHitGridPlane(pr::Ray(GetParam().origin, GetParam().direction), 0, hit);
    EXPECT_EQ(hits, GetParam().hits);
    if (hits) {
        EXPECT_NEAR(hit.y, 0, 1e-5f);
    } else {
        EXPECT_EQ(hit, pr::Vector3::Zero());
    }
}

// Down starts at height 5 and moves 0.2 in z per unit of descent, so it meets the plane at (1, 0,
// 2).
INSTANTIATE_TEST_SUITE_P(Rays, GridPlane,
                         ::testing::Values(PlaneCase{"Down", {1, 5, 1}, {0, -1, 0.2f}, true},
                                           PlaneCase{"Parallel", {1, 5, 1}, {1, 0, 0}, false},
                                           PlaneCase{"Away", {1, 5, 1}, {0, 1, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace board_tests
