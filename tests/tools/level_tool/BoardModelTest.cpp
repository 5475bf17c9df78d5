/*
 * Checks the board model's geometry and move rules on hand-made boards small enough to verify by
 * eye. Each test builds a level, wraps it in a BoardModel and puts its questions to a state,
 * beginning with the one Start() gives. Apply() returns an outcome holding the next state, so a
 * sequence of moves is played by passing each state on. Changes to a level have to come before the
 * model is constructed from it. Pins are addressed by index in the order the board lists them,
 * slots by the index CellIndex() gives.
 */
#include "tools/level_tool/BoardModel.h"
#include "tests/tools/level_tool/BoardFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace level_tool_tests {
namespace {

using Contact = BoardModel::Contact;

// Turns a contact into a word, so that a failed comparison prints "touching" or "unsure" instead
// of a raw enum value.
std::string Name(Contact contact) {
    return contact == Contact::Apart ? "apart" : contact == Contact::Touching ? "touching" : "unsure";
}

struct FreeRopeCase {
    const char* name;
    LevelTemplate level;
    Contact firstRope;
};

// The free-rope decision of the model on small boards: rope 0 against everything else.
class ModelFreeRope : public ::testing::TestWithParam<FreeRopeCase> {};

TEST_P(ModelFreeRope, DecidesWhetherTheFirstRopeIsHeld) {
    BoardModel board(GetParam().level);
    EXPECT_EQ(Name(board.RopeContact(board.Start(), 0)), Name(GetParam().firstRope));
}

// Distances decide these cases. Neighbouring rows are 0.5 units apart, enough for two taut ropes
// to count as apart. The rope from (0,0) to (3,1) passes the static pin at (1,0) at 1 / sqrt(10),
// about 0.32 of a cell or 0.16 units: neither a sure hit nor a sure miss. In
// "OwnElementsCrossingOnly" the first and third elements cross at (1,1), yet a rope does not hold
// itself; b1 and b2 carry no rope there and stand about 0.35 units off the nearest element.
INSTANTIATE_TEST_SUITE_P(
    Boards, ModelFreeRope,
    ::testing::Values(
        FreeRopeCase{"Crossing",
                     Board(3, 3, {{"a1", 0, 0}, {"a2", 2, 2}, {"b1", 2, 0}, {"b2", 0, 2}},
                           {{{"a1", "a2"}}, {{"b1", "b2"}}}),
                     Contact::Touching},
        FreeRopeCase{"ParallelCellsApart",
                     Board(3, 3, {{"a1", 0, 0}, {"a2", 2, 0}, {"b1", 0, 1}, {"b2", 2, 1}},
                           {{{"a1", "a2"}}, {{"b1", "b2"}}}),
                     Contact::Apart},
        // Laid as long again as its pins are apart, the rope may sag onto its neighbour.
        FreeRopeCase{"SlackBesideAnother",
                     Board(3, 3, {{"a1", 0, 0}, {"a2", 2, 0}, {"b1", 0, 1}, {"b2", 2, 1}},
                           {{{"a1", "a2"}, 2.0f}, {{"b1", "b2"}}}),
                     Contact::Unsure},
        // Crossing right beside a pin: the rope's bend round the pin could take it off.
        FreeRopeCase{"CrossingAtAPin",
                     Board(4, 3, {{"a1", 0, 0}, {"a2", 0, 2}, {"b1", 0, 1}, {"b2", 3, 1}},
                           {{{"a1", "a2"}}, {{"b1", "b2"}}}),
                     Contact::Unsure},
        FreeRopeCase{
            "OwnElementsCrossingOnly",
            Board(3, 3, {{"a1", 0, 0}, {"a2", 2, 2}, {"a3", 2, 0}, {"a4", 0, 2}, {"b1", 0, 1}, {"b2", 0, 1}},
                  {{{"a1", "a2", "a3", "a4"}}}),
            Contact::Apart},
        FreeRopeCase{"ThroughAStaticPin",
                     Board(3, 3, {{"a1", 0, 1}, {"a2", 2, 1}}, {{{"a1", "a2"}}}, {{"s", 1, 1}}),
                     Contact::Touching},
        FreeRopeCase{"ClearOfAStaticPin",
                     Board(3, 3, {{"a1", 0, 0}, {"a2", 2, 0}}, {{{"a1", "a2"}}}, {{"s", 1, 2}}),
                     Contact::Apart},
        FreeRopeCase{"GrazingAStaticPin",
                     Board(4, 3, {{"a1", 0, 0}, {"a2", 3, 1}}, {{{"a1", "a2"}}}, {{"s", 1, 0}}),
                     Contact::Unsure}),
    [](const auto& info) { return std::string(info.param.name); });

// In the first board a runs along row 1 straight over b1 at (1,1), a pin of another rope. In the
// second, a lies in row 0, one cell away from b1, which is enough to be clear.
TEST(ModelShapes, ARopeRunningThroughAForeignPinIsNotClear) {
    BoardModel through(Board(3, 3, {{"a1", 0, 1}, {"a2", 2, 1}, {"b1", 1, 1}, {"b2", 1, 2}},
                             {{{"a1", "a2"}}, {{"b1", "b2"}}}));
    EXPECT_FALSE(through.ShapesClear(through.Start()));
    BoardModel beside(Board(3, 3, {{"a1", 0, 0}, {"a2", 2, 0}, {"b1", 1, 1}, {"b2", 1, 2}},
                            {{{"a1", "a2"}}, {{"b1", "b2"}}}));
    EXPECT_TRUE(beside.ShapesClear(beside.Start()));
}

LevelTemplate MarkedBoard() {
    // b crosses a; d crosses c (three pins, middle pin c2), so no move below frees a rope.
    LevelTemplate level = Board(5, 6,
                                {{"a1", 0, 0},
                                 {"a2", 2, 2},
                                 {"b1", 2, 0},
                                 {"b2", 0, 2},
                                 {"c1", 0, 4},
                                 {"c2", 2, 4},
                                 {"c3", 4, 4},
                                 {"d1", 3, 3},
                                 {"d2", 3, 5}},
                                {{{"a1", "a2"}}, {{"b1", "b2"}}, {{"c1", "c2", "c3"}}, {{"d1", "d2"}}});
    // The slot starts blocked and should open after the first move. The next one is marked as
    // well, but locked, to show that its mark has no effect.
    SlotTemplate marked;
    marked.Cell = {4, 0};
    marked.SwapStateOnPlayerFinishMove = true;
    marked.IsBlocked = true;
    SlotTemplate lockedMarked;
    lockedMarked.Cell = {4, 1};
    lockedMarked.IsLocked = true;
    lockedMarked.SwapStateOnPlayerFinishMove = true;
    level.Grid.Slots = {marked, lockedMarked};
    PinOf(level, "a1").SwapStateOnPlayerFinishMove = true;
    PinOf(level, "c2").SwapStateOnPlayerFinishMove = true;
    PinOf(level, "c2").IsBlocked = true;
    return level;
}

// Before move 0 the marked slot is blocked and a1 is free; one move reverses both, a second
// restores them. The checks at the top of each pass therefore see the state after `move` moves,
// and the parity of that number gives the expected values.
TEST(ModelMarked, EveryMoveToAnotherSlotTogglesMarkedSlotsAndEndPins) {
    LevelTemplate level = MarkedBoard();
    BoardModel board(level);
    BoardModel::State state = board.Start();
    int markedSlot = board.CellIndex({4, 0}), lockedSlot = board.CellIndex({4, 1});
    int a1 = 0, c2 = 5;
    // The indices are written out by hand, so they are checked against the ids first; a reordered
    // pin list stops the test here instead of testing the wrong pins.
    ASSERT_EQ(board.PinId(a1), "a1");
    ASSERT_EQ(board.PinId(c2), "c2");
    for (int move = 0; move < 3; ++move) {
        SCOPED_TRACE("after move " + std::to_string(move));
        bool odd = move % 2 == 1;
        EXPECT_EQ(board.IsSlotBlocked(state, markedSlot), !odd);
        EXPECT_EQ(board.IsAvailable(state, markedSlot), odd);
        EXPECT_EQ(board.IsPinBlocked(state, a1), odd);
        EXPECT_EQ(board.IsPickable(state, a1), !odd);
        // A middle pin is toggled by both its elements; a locked slot never blocks.
        EXPECT_TRUE(board.IsPinBlocked(state, c2));
        EXPECT_FALSE(board.IsSlotBlocked(state, lockedSlot));
        // c3 shuttles between two cells, its rope still crossing d.
        int c3 = 6;
        // Even moves go to (4,5), odd ones back to (4,4), so the target is never the cell c3
        // already holds. From (2,4) to (4,5) the rope passes column 3 at row 4.5, still between d1
        // at row 3 and d2 at row 5.
        BoardModel::Move shuttle{
            c3, board.CellIndex(move % 2 == 0 ? GridCoordinate{4, 5} : GridCoordinate{4, 4})};
        BoardModel::Outcome outcome = board.Apply(state, shuttle);
        // The next state is used only when the model is sure of the outcome.
        ASSERT_TRUE(outcome.Sure);
        EXPECT_TRUE(outcome.RemovedRopes.empty());
        state = outcome.Next;
    }
}

struct MoveCase {
    const char* name;
    /// Changes the board of a (row 0) and b (row 3) before a2 is asked to go to `cell`.
    void (*change)(LevelTemplate&);
    GridCoordinate cell;
    bool offered;
};

class ModelMoves : public ::testing::TestWithParam<MoveCase> {};

// The change is made after the ropes got their lengths, so it alters slots and pins but leaves a
// at its length of 1 unit. Only whether the one asked move is in the list matters; other offered
// moves are ignored.
TEST_P(ModelMoves, OffersOnlySlotsThePinMayTakeAndItsRopeReaches) {
    LevelTemplate level = Board(5, 4, {{"a1", 0, 0}, {"a2", 2, 0}, {"b1", 0, 3}, {"b2", 2, 3}},
                                {{{"a1", "a2"}}, {{"b1", "b2"}}});
    GetParam().change(level);
    BoardModel board(level);
    std::vector<BoardModel::Move> moves = board.LegalMoves(board.Start());
    const int a2 = 1;
    bool offered = std::find(moves.begin(), moves.end(),
                             BoardModel::Move{a2, board.CellIndex(GetParam().cell)}) != moves.end();
    EXPECT_EQ(offered, GetParam().offered);
}

void Unchanged(LevelTemplate&) {}
// Adds an entry for cell (2,1), the target that is within reach on the unchanged board, so a
// refusal comes from the property the case sets. Use the returned reference before another slot is
// added, as growth may move the entries.
SlotTemplate& SlotAt21(LevelTemplate& level) {
    SlotTemplate slot;
    slot.Cell = {2, 1};
    level.Grid.Slots.push_back(slot);
    return level.Grid.Slots.back();
}

INSTANTIATE_TEST_SUITE_P(
    Slots, ModelMoves,
    ::testing::Values(
        MoveCase{"WithinReach", Unchanged, {2, 1}, true},
        MoveCase{"Locked", [](LevelTemplate& l) { SlotAt21(l).IsLocked = true; }, {2, 1}, false},
        MoveCase{"OfAnotherFigure", [](LevelTemplate& l) { SlotAt21(l).Figure = "circle"; }, {2, 1}, false},
        MoveCase{"Blocked",
                 [](LevelTemplate& l) {
                     SlotAt21(l).SwapStateOnPlayerFinishMove = true;
                     l.Grid.Slots.back().IsBlocked = true;
                 },
                 {2, 1},
                 false},
        MoveCase{"PinLocked", [](LevelTemplate& l) { PinOf(l, "a2").IsLocked = true; }, {2, 1}, false},
        MoveCase{"BeyondTheStretchLimit", Unchanged, {4, 0}, false},
        MoveCase{"SoNearTheRopeLiesSlack", Unchanged, {1, 0}, false},
        MoveCase{"SaggingOnTheWay", Unchanged, {0, 2}, false},
        MoveCase{"HoldingAPin",
                 [](LevelTemplate& l) {
                     // Puts b1 into the target cell. It stays two cells from b2 at (2,3), so the
                     // rope of b keeps a fitting length and only the occupied cell differs.
                     PinOf(l, "b1").Slot = {2, 1};
                 },
                 {2, 1},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace level_tool_tests

namespace level_tool_tests {
namespace {

// b runs along row 2; a and c, laid after it, lie on it where they cross it.
LevelTemplate RopesOverB() {
    // Ropes are laid in listed order, which makes b the lowest. The crossings are at (1,2) and
    // (3,2), and a and c do not meet each other.
    return Board(5, 5, {{"b1", 0, 2}, {"b2", 4, 2}, {"a1", 1, 1}, {"a2", 1, 3}, {"c1", 3, 1}, {"c2", 3, 3}},
                 {{{"b1", "b2"}}, {{"a1", "a2"}}, {{"c1", "c2"}}});
}

bool Offers(const BoardModel& board, const std::vector<BoardModel::Move>& moves, const std::string& pin) {
    return std::any_of(moves.begin(), moves.end(),
                       [&](const BoardModel::Move& move) { return board.PinId(move.Pin) == pin; });
}

// The ends of b are neither locked nor blocked, so what keeps them out of the list is the rope's
// place under the other two.
TEST(ModelLayers, OnlyARopeLyingOnTopOfWhatItCrossesIsLifted) {
    BoardModel board(RopesOverB());
    std::vector<BoardModel::Move> moves = board.LegalMoves(board.Start());
    EXPECT_TRUE(Offers(board, moves, "a1"));
    EXPECT_TRUE(Offers(board, moves, "c1"));
    EXPECT_FALSE(Offers(board, moves, "b1")) << "b lies under a and c";
    EXPECT_FALSE(Offers(board, moves, "b2")) << "b lies under a and c";
}

TEST(ModelLayers, RopesLaidThroughEachOtherAreNeverLifted) {
    LevelTemplate level = RopesOverB();
    // Discards what was stored for each element when the ropes were laid, while pins, lengths and
    // crossings stay as they were. Even a and c, which can be lifted in the test above, must then
    // yield no move.
    for (RopeTemplate& rope : level.Ropes)
        for (RopeElementTemplate& element : rope.Elements)
            element.RopeSaveData.reset();
    BoardModel board(level);
    std::vector<BoardModel::Move> moves = board.LegalMoves(board.Start());
    for (const char* pin : {"a1", "a2", "b1", "b2", "c1", "c2"})
        EXPECT_FALSE(Offers(board, moves, pin)) << pin;
}

} // namespace
} // namespace level_tool_tests
