/*
 * Plays presses, drags and releases on boards given as JSON and checks which pin the field holds,
 * which slot takes it and which events are raised. ScriptedBoard builds the level, scripts the
 * rope contacts and then starts the field. A test picks with Press, may change the chosen slot
 * with DragTo and may end the move with Release or CancelMove. The drop and pick rules run as
 * tables of cases, each on a freshly built board.
 */
#include "platform/ropes/ScriptedRopeSolver.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Which pin may be picked, where a held pin may go and where it lands. The scripted solver keeps
// every rope touching another, so no rope leaves during these moves.
namespace board_tests {
namespace {

class ScriptedBoard : public BoardFixture {
protected:
    // Ropes are chained by contacts: rope 0 touches 1, 1 touches 2 and so on, so the five ropes of
    // kPickBoard give four contacts and none is left alone. A level with one rope would get no
    // contact. The script is set before StartAndSettle so that the contacts are there from the
    // start.
    void BuildScripted(std::string_view text) {
        Build(Parse(text), std::make_unique<pr::ScriptedRopeSolver>());
        std::vector<pr::Ref<RopeComponent>> ropes(level.Field->Ropes().begin(), level.Field->Ropes().end());
        // The references are captured by value because the script runs after this method has
        // returned; a pair with a rope that is gone is skipped.
        ScriptReports([this, ropes] {
            pr::ScriptedRopeSolver::StepReports reports;
            for (size_t i = 1; i < ropes.size(); ++i)
                if (ropes[i - 1] && ropes[i])
                    reports.particleContacts.push_back(Touch(*ropes[i - 1], *ropes[i]));
            return reports;
        });
        StartAndSettle();
    }
    // A part that the slot does not have counts as not shown. ActiveInHierarchy also gives false
    // when a parent is switched off.
    static bool IsShown(PinSlot& slot, const char* part) {
        pr::Transform* found = slot.GetTransform().Find(part);
        return found && found->GetGameObject().ActiveInHierarchy();
    }
};

/// Pin p (circle) starts in (0, 1); it follows the finger gently, so it stops over the slot it is
/// led to (the scripted ropes never hold it back). Row 2: locked circle, marked blocked circle, circle,
/// plain. Row 1: p's circle slot, square, circle, plain. Row 0: q, a circle slot holding pin o, plain, o2.
constexpr const char* kMoveBoard = R"({
  "grid": {"rows": 3, "columns": 4, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1, "y": 0, "z": -0.75},
    "slots": [
      {"column": 0, "row": 2, "figure": "circle", "locked": true},
      {"column": 1, "row": 2, "figure": "circle", "marked": true, "blocked": true},
      {"column": 2, "row": 2, "figure": "circle"},
      {"column": 0, "row": 1, "figure": "circle"},
      {"column": 1, "row": 1, "figure": "square"},
      {"column": 2, "row": 1, "figure": "circle"},
      {"column": 1, "row": 0, "figure": "circle"}
    ]},
  "pins": [
    {"id": "p", "slot": {"column": 0, "row": 1}, "figure": "circle", "movement": {"maxSpeed": 0.05, "stoppingDistance": 0.1}},
    {"id": "q", "slot": {"column": 0, "row": 0}},
    {"id": "o", "slot": {"column": 1, "row": 0}},
    {"id": "o2", "slot": {"column": 3, "row": 0}}
  ],
  "ropes": [{"elements": [{"begin": "p", "end": "q"}]}, {"elements": [{"begin": "o", "end": "o2"}]}]
})";

struct DropCase {
    const char* name;
    // Cells the finger visits in order, as column and row; the release comes over the last one.
    std::vector<std::pair<int, int>> path;
    std::pair<int, int> landing;
};

class MoveDrop : public ScriptedBoard, public ::testing::WithParamInterface<DropCase> {};

// The last slot that accepted the pin wins. For the path (2, 1), (3, 1) the circle slot is
// accepted and the plain one is not, so the pin lands in (2, 1) and home is false. With (2, 1),
// (0, 1) the start slot replaces the choice and home is true.
TEST_P(MoveDrop, PinLandsInTheLastSlotThatPassedTheRules) {
    BuildScripted(kMoveBoard);
    RopePin& p = Pin("p");
    std::vector<bool> sameSlot;
    p.OnPinMoveFinish.Add(
        [&](RopePin&, bool isMovedAtTheSameSlot) { sameSlot.push_back(isMovedAtTheSameSlot); });
    Press(0, 1);
    ASSERT_EQ(Field().SelectedPin(), &p);
    EXPECT_TRUE(IsShown(Slot(0, 1), "StartHighlight"));
    for (auto [column, row] : GetParam().path)
        DragTo(column, row);
    Release();

    auto [column, row] = GetParam().landing;
    bool home = GetParam().landing == std::make_pair(0, 1);
    EXPECT_EQ(Slot(column, row).PinInSlot(), &p);
    // The pin is also reparented: the slot's record and the scene tree must agree.
    EXPECT_EQ(p.GetTransform().Parent(), &Slot(column, row).GetTransform());
    EXPECT_EQ(Slot(0, 1).PinInSlot() == &p, home);
    // Comparing whole vectors also checks that the finish event came exactly once.
    EXPECT_EQ(sameSlot, std::vector<bool>{home});
    EXPECT_EQ(Field().SelectedPin(), nullptr);
    for (auto [c, r] : GetParam().path) {
        EXPECT_FALSE(IsShown(Slot(c, r), "SelectedHighlight")) << c << " " << r;
    }
    EXPECT_FALSE(IsShown(Slot(0, 1), "StartHighlight"));
}

// The pin starts at (0, 1) in every case, so a landing of (0, 1) after a path of one cell means
// the target was refused. The first case passes the square slot in (1, 1), which does not stop the
// pin.
INSTANTIATE_TEST_SUITE_P(
    Targets, MoveDrop,
    ::testing::Values(DropCase{"SlotOfItsFigureBeyondAnotherFigure", {{2, 1}}, {2, 1}},
                      DropCase{"DiagonalToASlotOfItsFigure", {{2, 2}}, {2, 2}},
                      DropCase{"SlotOfAnotherFigure", {{1, 1}}, {0, 1}},
                      DropCase{"LockedSlot", {{0, 2}}, {0, 1}}, DropCase{"BlockedSlot", {{1, 2}}, {0, 1}},
                      DropCase{"OccupiedSlot", {{1, 0}}, {0, 1}},
                      DropCase{"ReleaseOverAnInvalidSlotAfterAValidOne", {{2, 1}, {3, 1}}, {2, 1}},
                      DropCase{"BackOverTheStartSlot", {{2, 1}, {0, 1}}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class MoveRules : public ScriptedBoard {};

// The slot passes the rules while the pin is dragged and is blocked only afterwards, so the
// release has to test it again instead of relying on the earlier choice.
TEST_F(MoveRules, SlotThatTurnedUnavailableBeforeTheReleaseSendsThePinHome) {
    BuildScripted(kMoveBoard);
    Press(0, 1);
    DragTo(2, 1);
    ASSERT_EQ(Field().SelectedSlot(), &Slot(2, 1));
    Slot(2, 1).InteractionBehaviour()->Block(true, false);
    Release();
    EXPECT_EQ(Slot(0, 1).PinInSlot(), &Pin("p"));
}

// No Release is sent. The pin may need some frames to travel back, hence the wait on IsMoving, and
// the idle check shows that a cancel is not treated as a drop.
TEST_F(MoveRules, CancelPutsTheHeldPinBackWithoutACheck) {
    BuildScripted(kMoveBoard);
    Press(0, 1);
    DragTo(2, 1);
    Field().CancelMove();
    ASSERT_TRUE(RunUntil([this] { return !Pin("p").IsMoving(); }));
    EXPECT_EQ(Slot(0, 1).PinInSlot(), &Pin("p"));
    EXPECT_TRUE(Field().IsCheckIdle());
}

// The lock drops the release but keeps the selected pin and slot, so the second release lands in
// (2, 1), chosen before the lock.
TEST_F(MoveRules, LockedInputDropsTouchesAndTheReleaseUntilUnlocked) {
    BuildScripted(kMoveBoard);
    Press(0, 1);
    DragTo(2, 1);
    Field().LockGameFieldInput(true);
    Release();
    EXPECT_EQ(Field().SelectedPin(), &Pin("p")) << "a release while locked is lost";
    Field().LockGameFieldInput(false);
    Release();
    EXPECT_EQ(Slot(2, 1).PinInSlot(), &Pin("p"));
}

/// Pins in row 0: locked, marked blocked, standing in a marked blocked slot, static, not
/// movable, plain; each on a rope to its partner in row 2.
constexpr const char* kPickBoard = R"({
  "grid": {"rows": 3, "columns": 6, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1.5, "y": 0, "z": -0.75},
    "slots": [{"column": 2, "row": 0, "marked": true, "blocked": true}]},
  "pins": [
    {"id": "locked", "slot": {"column": 0, "row": 0}, "locked": true},
    {"id": "blocked", "slot": {"column": 1, "row": 0}, "marked": true, "blocked": true},
    {"id": "onBlockedSlot", "slot": {"column": 2, "row": 0}},
    {"id": "static", "kind": "static", "slot": {"column": 3, "row": 0}},
    {"id": "fixed", "slot": {"column": 4, "row": 0}, "movement": {"movable": false}},
    {"id": "plain", "slot": {"column": 5, "row": 0}, "movement": {"maxSpeed": 0.05, "stoppingDistance": 0.1}},
    {"id": "x0", "slot": {"column": 0, "row": 2}}, {"id": "x1", "slot": {"column": 1, "row": 2}},
    {"id": "x2", "slot": {"column": 2, "row": 2}}, {"id": "x4", "slot": {"column": 4, "row": 2}},
    {"id": "x5", "slot": {"column": 5, "row": 2}}
  ],
  "ropes": [
    {"elements": [{"begin": "locked", "end": "x0"}]}, {"elements": [{"begin": "blocked", "end": "x1"}]},
    {"elements": [{"begin": "onBlockedSlot", "end": "x2"}]}, {"elements": [{"begin": "fixed", "end": "x4"}]},
    {"elements": [{"begin": "plain", "end": "x5"}]}
  ]
})";

struct PickCase {
    const char* name;
    int column;
    int row;
    bool picked;
};

class MovePick : public ScriptedBoard, public ::testing::WithParamInterface<PickCase> {};

// IsFirstMove stays true until a pick works, so it is the opposite of picked. The handler is added
// before the press because the event comes with the pick, not with the release.
TEST_P(MovePick, OnlyAFreeMovablePinIsPickedAndTheFirstPickIsTheFirstMove) {
    BuildScripted(kPickBoard);
    int firstMoves = 0;
    Field().OnFirstMove.Add([&] { ++firstMoves; });
    Press(GetParam().column, GetParam().row);
    EXPECT_EQ(Field().SelectedPin() != nullptr, GetParam().picked);
    EXPECT_EQ(firstMoves, GetParam().picked ? 1 : 0);
    EXPECT_EQ(Field().IsFirstMove(), !GetParam().picked);
}

INSTANTIATE_TEST_SUITE_P(Pins, MovePick,
                         ::testing::Values(PickCase{"Plain", 5, 0, true}, PickCase{"Locked", 0, 0, false},
                                           PickCase{"MarkedBlocked", 1, 0, false},
                                           PickCase{"InABlockedSlot", 2, 0, false},
                                           PickCase{"Static", 3, 0, false},
                                           PickCase{"NotMovable", 4, 0, false},
                                           PickCase{"EmptySlot", 3, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch far off the board and presses on a locked and a blocked pin must not use up the first
// move. The plain pin is then picked twice, and the second pick must not raise the event again.
TEST_F(MoveRules, FirstMoveIsRaisedOnceByTheFirstPickThatWorks) {
    BuildScripted(kPickBoard);
    int firstMoves = 0;
    Field().OnFirstMove.Add([&] { ++firstMoves; });
    Field().ProcessTouch({-500, -500}, true);
    Press(0, 0);
    Press(1, 0);
    EXPECT_EQ(firstMoves, 0);
    Press(5, 0);
    Release();
    Press(5, 0);
    Release();
    EXPECT_EQ(firstMoves, 1);
}

} // namespace
} // namespace board_tests
