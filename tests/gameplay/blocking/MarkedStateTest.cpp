/*
 * Runs a board of five ropes on a scripted solver and checks how marked slots and pins change when
 * pin p is dropped in another slot. SetUp builds the board, scripts the rope contacts and settles
 * it. The tests then play touches and read back the blocked flags, the blocker's animator state
 * and the visible mesh. Checks after a move come before any Settle, so they see the states right
 * after the release.
 */
#include "platform/ropes/ScriptedRopeSolver.h"
#include "platform/render/AnimatorComponent.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Marked slots and pins toggle between blocked and free after every move to another slot.
namespace board_tests {
namespace {

/// p moves between (0, 0) and (1, 0). Slot (1, 1) is marked and blocked with pin m in it, slot
/// (2, 1) marked and free; pin mp is marked, the middle pin mm of rope a-mm-b is marked, and
/// pin lk is locked and marked.
constexpr const char* kMarkedBoard = R"({
  "grid": {"rows": 3, "columns": 5, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1.25, "y": 0, "z": -0.75},
    "slots": [{"column": 1, "row": 1, "marked": true, "blocked": true}, {"column": 2, "row": 1, "marked": true}]},
  "pins": [
    {"id": "p", "slot": {"column": 0, "row": 0}, "movement": {"maxSpeed": 0.05, "stoppingDistance": 0.1}},
    {"id": "q", "slot": {"column": 0, "row": 2}},
    {"id": "m", "slot": {"column": 1, "row": 1}}, {"id": "mz", "slot": {"column": 1, "row": 2}},
    {"id": "mp", "slot": {"column": 3, "row": 0}, "marked": true}, {"id": "mq", "slot": {"column": 3, "row": 2}},
    {"id": "a", "slot": {"column": 4, "row": 0}}, {"id": "mm", "slot": {"column": 4, "row": 1}, "marked": true},
    {"id": "b", "slot": {"column": 4, "row": 2}},
    {"id": "lk", "slot": {"column": 2, "row": 0}, "locked": true, "marked": true}, {"id": "lz", "slot": {"column": 2, "row": 2}}
  ],
  "ropes": [
    {"elements": [{"begin": "p", "end": "q"}]}, {"elements": [{"begin": "m", "end": "mz"}]},
    {"elements": [{"begin": "mp", "end": "mq"}]}, {"elements": [{"begin": "a", "end": "mm"}, {"begin": "mm", "end": "b"}]},
    {"elements": [{"begin": "lk", "end": "lz"}]}
  ]
})";

class MarkedState : public BoardFixture {
protected:
    void SetUp() override {
        Build(Parse(kMarkedBoard), std::make_unique<pr::ScriptedRopeSolver>());
        // The script outlives SetUp, so it captures its own copy of the references by value.
        std::vector<pr::Ref<RopeComponent>> ropes(level.Field->Ropes().begin(), level.Field->Ropes().end());
        ScriptReports([this, ropes] {
            pr::ScriptedRopeSolver::StepReports reports;
            // Links each rope to the one before it: five ropes give four contacts, and no rope is
            // left without one.
            for (size_t i = 1; i < ropes.size(); ++i)
                reports.particleContacts.push_back(Touch(*ropes[i - 1], *ropes[i]));
            return reports;
        });
        StartAndSettle();
    }
    // A missing "Blocker" child and a child without an animator both read as "none", so a test can
    // check for absence as it checks for a state.
    static std::string BlockerState(pr::Component& owner) {
        pr::Transform* blocker = owner.GetTransform().Find("Blocker");
        auto* animator = blocker ? blocker->GetGameObject().GetComponent<pr::AnimatorComponent>() : nullptr;
        return animator ? animator->GetAnimator().CurrentStateName() : "none";
    }
    // The mesh child must exist, as the result of Find is used unchecked. A mesh under an inactive
    // parent counts as hidden.
    static bool Shows(RopePin& pin, const char* mesh) {
        return pin.GetTransform().Find(mesh)->GetGameObject().ActiveInHierarchy();
    }
    bool IsBlocked(std::string_view pin) const { return Pin(pin).InteractionBehaviour()->IsBlocked(); }
    bool IsSlotBlocked(int column, int row) const {
        return Slot(column, row).InteractionBehaviour()->IsBlocked();
    }
    // Works along row 0 only and does not settle, so call Settle before the next move. A failed
    // ASSERT leaves just this helper; the calling test goes on.
    void MovePinBetween(int fromColumn, int toColumn) {
        Press(fromColumn, 0);
        ASSERT_NE(Field().SelectedPin(), nullptr);
        DragTo(toColumn, 0);
        Release();
    }
};

TEST_F(MarkedState, StartShowsTheAuthoredStates) {
    EXPECT_EQ(BlockerState(Slot(1, 1)), "Semi_Open") << "blocked with a pin in it";
    EXPECT_EQ(BlockerState(Slot(2, 1)), "Full_Open");
    EXPECT_EQ(BlockerState(Pin("mp")), "Full_Open");
    EXPECT_EQ(BlockerState(Pin("lk")), "none") << "a locked pin loses its blocker";
    EXPECT_FALSE(IsBlocked("lk"));
    EXPECT_FALSE(Slot(1, 1).IsAvailable());
}

TEST_F(MarkedState, EveryMoveToAnotherSlotTogglesMarkedSlotsAndPins) {
    MovePinBetween(0, 1);
    EXPECT_FALSE(IsSlotBlocked(1, 1));
    EXPECT_EQ(BlockerState(Slot(1, 1)), "Semi_Open_To_Full_Open");
    // This slot is empty, so blocking it closes it fully, while slot (1, 1) with pin m inside
    // stops at "Semi_Open".
    EXPECT_TRUE(IsSlotBlocked(2, 1));
    EXPECT_EQ(BlockerState(Slot(2, 1)), "Full_Close");
    EXPECT_TRUE(IsBlocked("mp"));
    EXPECT_TRUE(Shows(Pin("mp"), "LockedMesh"));
    EXPECT_FALSE(Shows(Pin("mp"), "UnlockedMesh"));
    EXPECT_FALSE(Pin("mp").IsMovable());
    // Pin mm belongs to both a-mm and mm-b, so one move toggles it twice, from free to blocked to
    // free.
    EXPECT_FALSE(IsBlocked("mm")) << "toggled by both of its elements";
    EXPECT_FALSE(IsBlocked("lk"));
    Settle();

    // The second move brings the authored states back: slot (1, 1) has gone from blocked to free
    // to blocked, slot (2, 1) the other way round.
    MovePinBetween(1, 0);
    EXPECT_TRUE(IsSlotBlocked(1, 1));
    EXPECT_EQ(BlockerState(Slot(1, 1)), "Semi_Open");
    EXPECT_FALSE(IsSlotBlocked(2, 1));
    EXPECT_EQ(BlockerState(Slot(2, 1)), "Full_Open");
    EXPECT_FALSE(IsBlocked("mp"));
    EXPECT_TRUE(Shows(Pin("mp"), "UnlockedMesh"));
    EXPECT_FALSE(IsBlocked("lk"));
}

// Press and release without a drag leave p in (0, 0), so every marked part must keep its authored
// state.
TEST_F(MarkedState, DropBackIntoTheSameSlotTogglesNothing) {
    Press(0, 0);
    Release();
    Settle();
    EXPECT_TRUE(IsSlotBlocked(1, 1));
    EXPECT_FALSE(IsSlotBlocked(2, 1));
    EXPECT_FALSE(IsBlocked("mp"));
}

} // namespace
} // namespace board_tests
