/*
 * Checks that BoardClass::Of gives equal results for levels that are the same board and different
 * ones for levels that are not. Each case builds a changed copy of one reference level and says
 * whether the class should stay the same. Mirroring, turning, flipping and listing order must not
 * matter; pin positions, figures, locked slots and the division into ropes must.
 */
#include "tools/level_tool/BoardClass.h"
#include "tests/tools/level_tool/BoardFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace level_tool_tests {
namespace {

// Two ropes of a 4 x 4 board: a two-element chain and a single element crossing it, a static pin,
// a locked slot and a figure pin, so every part of the description can tell a change.
LevelTemplate Original() {
    // Rope a runs from (0,0) over (2,1) to (3,3), and rope b from (0,3) to (3,0). The layout has
    // no symmetry of its own, so a moved copy really has different coordinates.
    LevelTemplate level = Board(4, 4, {{"a1", 0, 0}, {"a2", 2, 1}, {"a3", 3, 3}, {"b1", 0, 3}, {"b2", 3, 0}},
                                {{{"a1", "a2", "a3"}}, {{"b1", "b2"}}}, {{"s1", 1, 3}});
    // Only one end of rope b has this figure, so its two ends can be told apart.
    PinOf(level, "b2").Figure = "circle";
    SlotTemplate locked;
    locked.Cell = {1, 0};
    locked.IsLocked = true;
    level.Grid.Slots.push_back(locked);
    return level;
}

/// Every cell of the level through `map`.
LevelTemplate Moved(LevelTemplate level, const std::function<GridCoordinate(GridCoordinate)>& map) {
    // Only the pins and the listed slots carry positions. Ropes name their pins, so they follow
    // without being touched.
    for (PinTemplate& pin : level.Pins)
        pin.Slot = map(pin.Slot);
    for (SlotTemplate& slot : level.Grid.Slots)
        slot.Cell = map(slot.Cell);
    return level;
}

// The level is made by a function, so each case builds its own copy when its test runs and changes
// nothing shared.
struct ClassCase {
    const char* name;
    std::function<LevelTemplate()> make;
    bool same;
};

class BoardClassOf : public ::testing::TestWithParam<ClassCase> {};

TEST_P(BoardClassOf, TellsTheSameBoardFromAnother) {
    // Compares for equality and then with the expected answer, so one body serves both kinds of
    // case. A description that ignored a difference would fail the false cases, and one tied to
    // coordinates or order the true ones.
    EXPECT_EQ(BoardClass::Of(GetParam().make()) == BoardClass::Of(Original()), GetParam().same);
}

// The case names end up in the test names, so they must be unique and made of letters and digits.
// The cases marked true come first, followed by those marked false.
INSTANTIATE_TEST_SUITE_P(Changes, BoardClassOf,
                         ::testing::Values(ClassCase{"MirroredColumns",
                                                     [] {
                                                         // On 4 columns, 3 - column swaps 0 with 3 and 1 with
                                                         // 2; the locked slot goes from (1,0) to (2,0).
                                                         return Moved(Original(), [](GridCoordinate c) {
                                                             return GridCoordinate{3 - c.Column, c.Row};
                                                         });
                                                     },
                                                     true},
                                           ClassCase{"TurnedAQuarter",
                                                     [] {
                                                         // Swaps the two coordinates and mirrors one of them,
                                                         // which makes a quarter turn: the locked slot goes
                                                         // from (1,0) to (0,2). Swapping alone would be a
                                                         // reflection on the diagonal.
                                                         return Moved(Original(), [](GridCoordinate c) {
                                                             return GridCoordinate{c.Row, 3 - c.Column};
                                                         });
                                                     },
                                                     true},
                                           ClassCase{"FlippedGrid",
                                                     [] {
                                                         LevelTemplate level = Original();
                                                         // Only the flag changes and the coordinates stay, so
                                                         // the flag by itself must not make another board.
                                                         level.Grid.IsFlipped = true;
                                                         return level;
                                                     },
                                                     true},
                                           ClassCase{"RopesListedTheOtherWayRound",
                                                     [] {
                                                         LevelTemplate level = Original();
                                                         // After the swap index 0 is rope b, so the next line
                                                         // exchanges the ends of its single element. Both the
                                                         // order of the ropes and the direction of an element
                                                         // are thus covered.
                                                         std::swap(level.Ropes[0], level.Ropes[1]);
                                                         std::swap(level.Ropes[0].Elements.front().Begin,
                                                                   level.Ropes[0].Elements.front().End);
                                                         return level;
                                                     },
                                                     true},
                                           ClassCase{"OnePinElsewhere",
                                                     [] {
                                                         LevelTemplate level = Original();
                                                         // Cell (1,2) is free and lies on the line from (0,3)
                                                         // to (3,0), so rope b keeps its direction and only
                                                         // gets shorter.
                                                         PinOf(level, "b1").Slot = {1, 2};
                                                         return level;
                                                     },
                                                     false},
                                           ClassCase{"AnotherFigure",
                                                     [] {
                                                         LevelTemplate level = Original();
                                                         // Pin b2 had "circle" before; position and ropes
                                                         // stay as they were, so the figure alone has to make
                                                         // the difference.
                                                         PinOf(level, "b2").Figure = "square";
                                                         return level;
                                                     },
                                                     false},
                                           ClassCase{"SlotNoLongerLocked",
                                                     [] {
                                                         LevelTemplate level = Original();
                                                         // Takes away the locked slot while the pins and
                                                         // ropes stay in place.
                                                         level.Grid.Slots.clear();
                                                         return level;
                                                     },
                                                     false},
                                           ClassCase{"ChainSplitInTwoRopes",
                                                     [] {
                                                         LevelTemplate level = Original();
                                                         // Copies the chain's last element into a rope of its
                                                         // own before pop_back removes it from the chain. The
                                                         // same pins stay joined by the same elements, and
                                                         // only the grouping into ropes differs: two ropes
                                                         // become three.
                                                         level.Ropes.push_back(
                                                             {{level.Ropes[0].Elements.back()}});
                                                         level.Ropes[0].Elements.pop_back();
                                                         return level;
                                                     },
                                                     false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace level_tool_tests
