/*
 * Pins down how a level is measured, rated and timed, and how rated levels are put in order. The
 * rating tests use literal measures to isolate the formula, and one board checks the measuring
 * itself. The arrangement tests need no boards: a level there is just a file name, a rating and a
 * list of mechanics, and the resulting order is compared by file name.
 */
#include "tools/level_tool/LevelRating.h"
#include "tests/tools/level_tool/BoardFixtures.h"
#include "tools/level_tool/LevelArrangement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace level_tool_tests {
namespace {

// Each change differs from the base only in the measures it names, so the difference in rating is
// their weight alone. Measures left out keep their defaults.
TEST(LevelRating, EachMeasureAddsItsWeight) {
    const LevelMeasures base{.Moves = 4, .Branching = 3, .Ropes = 3, .Elements = 3};
    const double rating = LevelRating::Rate(base);
    // The base rates 32 + 8 + 4.5 = 44.5. Branching counts by its logarithm: 3 gives log2(3 + 1) =
    // 2, and 7 gives log2(7 + 1) = 3, which is why four more choices add just one step of 4. With
    // as many elements as ropes, chains add nothing yet; two elements more add 2.
    EXPECT_DOUBLE_EQ(rating, 8.0 * 4 + 4.0 * 2 + 1.5 * 3);
    struct Change {
        LevelMeasures measures;
        double added;
    };
    for (const Change& change : {
             Change{{.Moves = 5, .Branching = 3, .Ropes = 3, .Elements = 3}, 8},
             Change{{.Moves = 4, .Branching = 7, .Ropes = 3, .Elements = 3}, 4},
             Change{{.Moves = 4, .Branching = 3, .Ropes = 3, .Elements = 5}, 2},
             Change{{.Moves = 4, .Branching = 3, .Ropes = 3, .Elements = 3, .Crossings = 2}, 1},
             Change{
                 {.Moves = 4, .Branching = 3, .Ropes = 3, .Elements = 3, .FigurePins = 1, .MarkedObjects = 2},
                 5},
             Change{{.Moves = 4, .Branching = 3, .Ropes = 3, .Elements = 3, .DragCells = 2.5}, 2.5},
         })
        EXPECT_DOUBLE_EQ(LevelRating::Rate(change.measures) - rating, change.added);
}

// A threshold belongs to the harder badge: HardFrom itself is Hard, 0.01 less is still Regular.
// Both must give exactly 45 seconds for four moves, so a tiny change of rating does not show in
// the timer. The last case gets 70 seconds for ten moves, 7 a move and above the 6 required below.
TEST(LevelRating, BadgeAndTimerFollowTheRating) {
    struct Case {
        double rating;
        LevelDifficultyType badge;
        int moves;
        float timer;
    };
    for (const Case& c : {
             Case{10, LevelDifficultyType::Regular, 1, 25},
             Case{LevelRating::HardFrom - 0.01, LevelDifficultyType::Regular, 4, 45},
             Case{LevelRating::HardFrom, LevelDifficultyType::Hard, 4, 45},
             Case{LevelRating::VeryHardFrom, LevelDifficultyType::VeryHard, 8, 60},
             // The shortest time a move gets, however hard the level.
             Case{200, LevelDifficultyType::VeryHard, 10, 70},
         }) {
        SCOPED_TRACE(c.rating);
        EXPECT_EQ(LevelRating::Badge(c.rating), c.badge);
        EXPECT_EQ(LevelRating::Timer(c.rating, c.moves), c.timer);
        // The replay needs about four seconds a move; a player gets half as much again at least.
        EXPECT_GE(LevelRating::Timer(c.rating, c.moves), 6.0f * static_cast<float>(c.moves));
    }
}

// The first rope gives two elements and the second one, three in all. The only crossing is at
// (1,1), between a1-a2 and b1-b2.
TEST(LevelRating, MeasuresTheBoard) {
    // Two crossing ropes, the first a chain of two elements; one static pin and a figure pin.
    LevelTemplate level = Board(4, 4, {{"a1", 0, 0}, {"a2", 2, 2}, {"a3", 3, 3}, {"b1", 0, 2}, {"b2", 2, 0}},
                                {{{"a1", "a2", "a3"}}, {{"b1", "b2"}}}, {{"s1", 3, 0}});
    PinOf(level, "b2").Figure = "circle";
    level.Solution = {{"b1", {1, 3}}, {"a3", {3, 1}}};
    LevelMeasures m = LevelRating::Measure(level, 2.5);
    EXPECT_EQ(m.Moves, 2);
    EXPECT_EQ(m.Ropes, 2);
    EXPECT_EQ(m.Elements, 3);
    EXPECT_EQ(m.Crossings, 1);
    EXPECT_EQ(m.StaticPins, 1);
    EXPECT_EQ(m.FigurePins, 1);
    // Drags are measured in cells, not units, and averaged over the moves: b1 goes from (0,2) to
    // (1,3), sqrt(2) cells, and a3 from (3,3) to (3,1), 2 cells, so the mean is about 1.71.
    EXPECT_DOUBLE_EQ(m.DragCells, (std::hypot(1.0, 1.0) + 2.0) / 2);
    EXPECT_EQ(LevelRating::Mechanics(level), (std::vector<std::string>{"chains", "static pins", "figures"}));
}

using Level = LevelArrangement::Level;

std::vector<std::string> Files(const std::vector<Level>& order) {
    std::vector<std::string> files;
    for (const Level& level : order)
        files.push_back(level.File);
    return files;
}

// The levels are passed out of rating order, so the arrangement has to sort them itself. Groups
// hold five levels; m11 is left over and stays at the end.
TEST(LevelArrangement, RisesIntroducesEachMechanicAloneAndRestsAfterFour) {
    // By rating, "figures" would first come combined (m5) before it comes alone (m7).
    std::vector<Level> levels{
        {"m3", 3, {}},         {"m1", 1, {}},          {"m2", 2, {}},  {"m5", 5, {"figures", "chains"}},
        {"m4", 4, {"chains"}}, {"m7", 7, {"figures"}}, {"m6", 6, {}},  {"m8", 8, {}},
        {"m9", 9, {}},         {"m10", 10, {}},        {"m11", 11, {}}};
    std::vector<Level> order = LevelArrangement::Default(levels);
    // m7 comes forward to introduce "figures" before m5 combines it; the first group introduces
    // "chains" and "figures" and keeps its order, the second rests on its easiest level, m5, last.
    EXPECT_EQ(Files(order),
              (std::vector<std::string>{"m1", "m2", "m3", "m4", "m7", "m6", "m8", "m9", "m10", "m5", "m11"}));
    // Holds for "chains" through m4 and for "figures" through m7, each the first in the order with
    // its mechanic and with no other.
    for (const LevelArrangement::Introduction& intro : LevelArrangement::Introductions(order))
        EXPECT_TRUE(intro.Alone) << intro.Mechanic;

    // Without mechanics to introduce, both groups of five rest: the easiest level moves from first
    // to fifth place, p1 behind p5 and p6 behind p10.
    std::vector<Level> plain;
    for (int i = 1; i <= 10; ++i)
        plain.push_back({"p" + std::to_string(i), static_cast<double>(i), {}});
    EXPECT_EQ(Files(LevelArrangement::Default(plain)),
              (std::vector<std::string>{"p2", "p3", "p4", "p5", "p1", "p7", "p8", "p9", "p10", "p6"}));
}

// The first 20 levels are split by position: 0, 2, ... 18 come first, then 1, 3, ... 19. The first
// ten thus climb two ratings at a time, and the skipped ones follow. From position 20 on the order
// is unchanged.
TEST(LevelArrangement, AdFlowClimbsFasterThenKeepsTheDefaultOrder) {
    std::vector<Level> order;
    for (int i = 0; i < 25; ++i)
        order.push_back({std::to_string(i), static_cast<double>(i), {}});
    std::vector<std::string> expected;
    for (int i = 0; i < 20; i += 2)
        expected.push_back(std::to_string(i));
    for (int i = 1; i < 20; i += 2)
        expected.push_back(std::to_string(i));
    for (int i = 20; i < 25; ++i)
        expected.push_back(std::to_string(i));
    EXPECT_EQ(Files(LevelArrangement::AdFlow(order)), expected);
}

} // namespace
} // namespace level_tool_tests
