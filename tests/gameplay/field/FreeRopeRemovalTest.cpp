/*
 * Drops a pin back into its slot or into a new one and counts the ropes left afterwards. In each
 * test the order is parse, lay the ropes straight, build, start and settle, then press and
 * release. The release is what asks for the check, so even a drop in place can remove a rope.
 */
#include "tests/gameplay/fixtures/BoardFixture.h"
#include "tests/gameplay/fixtures/BoardLevels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

// The free-rope rule with the real solver: what touches stays, what touches nothing leaves.
namespace board_tests {
namespace {

using ::testing::ElementsAre;

class FreeRopeRemoval : public BoardFixture {};

TEST_F(FreeRopeRemoval, CrossingRopesStayAndBothLeaveInOnePassOnceSeparated) {
    LevelTemplate crossing = Parse(kCrossingRopes);
    LayStraight(crossing, 1, 0);
    Build(crossing);
    StartAndSettle();
    ASSERT_GT(TouchingContacts(), 0);

    // A drop back into its own slot still asks for a check: crossing ropes touch and stay.
    Press(2, 2);
    Release();
    Settle();
    EXPECT_EQ(RopeCount(), 2u);

    // Counting starts after the drop in place, so both counters cover the second drop alone.
    int allRemoved = 0, lastAnimationDone = 0;
    Field().OnAllRopesRemoved.Add([&] { ++allRemoved; });
    Field().OnLastRopeRemoveAnimationComplete.Add([&] { ++lastAnimationDone; });
    // Rope 1 rides over rope 0, so carrying its end across leaves the two apart.
    Press(2, 2);
    DragTo(4, 0);
    Release();
    // Exactly two values must come back, so a count of 1 in between, with one rope leaving before
    // the other, would fail.
    EXPECT_THAT(RopeCountsOver(60), ElementsAre(2u, 0u));
    EXPECT_EQ(allRemoved, 1);
    EXPECT_EQ(lastAnimationDone, 1);
}

struct StaticPinCase {
    const char* name;
    int staticColumn;
    int staticRow;
    // 1 when the static pin holds the rope, 0 when the rope leaves.
    size_t ropesLeft;
};

class FreeRopeRemovalStaticPin : public BoardFixture, public ::testing::WithParamInterface<StaticPinCase> {};

// The rope runs along row 1 from column 0 to column 4. A static pin at (2, 1) lies in its way and
// keeps it; at (2, 2) the pin is one row, or 0.5, to the side and the rope goes.
TEST_P(FreeRopeRemovalStaticPin, RopeLyingOnAStaticPinIsNeverFree) {
    std::string text = R"({
      "grid": {"rows": 3, "columns": 5, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1.25, "y": 0, "z": -0.75}},
      "pins": [
        {"id": "a1", "slot": {"column": 0, "row": 1}},
        {"id": "a2", "slot": {"column": 4, "row": 1}},
        {"id": "s", "kind": "static", "slot": {"column": )" +
                       std::to_string(GetParam().staticColumn) + R"(, "row": )" +
                       std::to_string(GetParam().staticRow) + R"(}}
      ],
      "ropes": [{"elements": [{"begin": "a1", "end": "a2", "particleCount": 41}]}]
    })";
    LevelTemplate level = Parse(text);
    LayStraight(level);
    Build(level);
    StartAndSettle();
    Press(0, 1);
    Release();
    Settle();
    EXPECT_EQ(RopeCount(), GetParam().ropesLeft);
}

INSTANTIATE_TEST_SUITE_P(Places, FreeRopeRemovalStaticPin,
                         ::testing::Values(StaticPinCase{"UnderTheRope", 2, 1, 1},
                                           StaticPinCase{"AwayFromIt", 2, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both elements share pin m, so they touch each other there. Contacts inside one rope must not
// hold it, or a rope like this could never leave.
TEST_F(FreeRopeRemoval, RopeWhoseElementsTouchOnlyEachOtherIsFree) {
    LevelTemplate level = Parse(R"({
      "grid": {"rows": 3, "columns": 3, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -0.75, "y": 0, "z": -0.75}},
      "pins": [
        {"id": "a", "slot": {"column": 0, "row": 0}},
        {"id": "m", "slot": {"column": 2, "row": 1}},
        {"id": "b", "slot": {"column": 0, "row": 2}}
      ],
      "ropes": [{"elements": [{"begin": "a", "end": "m"}, {"begin": "m", "end": "b"}]}]
    })");
    LayStraight(level);
    Build(level);
    StartAndSettle();
    ASSERT_GT(TouchingContacts(true), 0) << "the two elements meet at the middle pin";
    EXPECT_EQ(RopeCount(), 1u) << "the start reads contacts but removes nothing";
    Press(0, 0);
    Release();
    Settle();
    EXPECT_EQ(RopeCount(), 0u);
}

} // namespace
} // namespace board_tests
