/*
 * Steps the free-rope check, which takes ropes off the board when nothing that counts touches
 * them. A test fills reports with the contacts the solver is to give, calls Request, and runs
 * fixed steps through the wait of StepsToStopRopes, then a frame before it reads the result. The
 * passes member counts finished passes through the tutorial manager's event, including those that
 * remove nothing. Ropes are named by their index in the fixture's own list, which stays the same
 * while the board's list shrinks.
 */
#include "gameplay/field/TutorialGameFieldManager.h"
#include "platform/ropes/ScriptedRopeSolver.h"
#include "platform/tasks/Flows.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The check's stages with a scripted solver: the test says which ropes touch in every step.
namespace board_tests {
namespace {

/// Four ropes standing in columns 0 to 3 from row 0 to row 2, a static pin at (4, 1), and a
/// tutorial so that every pass is announced.
constexpr const char* kFourRopes = R"({
  "grid": {"rows": 3, "columns": 5, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1.25, "y": 0, "z": -0.75}},
  "pins": [
    {"id": "a0", "slot": {"column": 0, "row": 0}}, {"id": "b0", "slot": {"column": 0, "row": 2}},
    {"id": "a1", "slot": {"column": 1, "row": 0}}, {"id": "b1", "slot": {"column": 1, "row": 2}},
    {"id": "a2", "slot": {"column": 2, "row": 0}}, {"id": "b2", "slot": {"column": 2, "row": 2}},
    {"id": "a3", "slot": {"column": 3, "row": 0}}, {"id": "b3", "slot": {"column": 3, "row": 2}},
    {"id": "s", "kind": "static", "slot": {"column": 4, "row": 1}}
  ],
  "ropes": [
    {"elements": [{"begin": "a0", "end": "b0"}]}, {"elements": [{"begin": "a1", "end": "b1"}]},
    {"elements": [{"begin": "a2", "end": "b2"}]}, {"elements": [{"begin": "a3", "end": "b3"}]}
  ],
  "tutorial": {"pin": "a0", "slot": {"column": 0, "row": 1}}
})";

class FreeRopeCheck : public BoardFixture {
protected:
    void SetUp() override {
        Build(Parse(kFourRopes), std::make_unique<pr::ScriptedRopeSolver>());
        for (const auto& rope : level.Field->Ropes())
            ropes.push_back(rope);
        // The function reads reports anew at each call, so a test can change the contacts in the
        // middle of a run.
        ScriptReports([this] { return reports; });
        // Needs the tutorial in the level's JSON: with another kind of field manager this cast
        // throws.
        auto& tutorial = dynamic_cast<TutorialGameFieldManager&>(Field());
        // Added before the level starts, so a pass made during the start would be counted; the
        // first test relies on that.
        tutorial.OnFreeRopesCheckComplete.Add([this] { ++passes; });
        StartAndSettle();
    }

    RopeComponent& Rope(size_t index) const { return *ropes.at(index); }
    bool IsOnBoard(size_t index) const {
        for (const auto& rope : Field().Ropes())
            if (rope.Get() == ropes.at(index).Get()) return true;
        return false;
    }
    std::vector<bool> OnBoard() const {
        std::vector<bool> onBoard;
        for (size_t i = 0; i < ropes.size(); ++i)
            onBoard.push_back(IsOnBoard(i));
        return onBoard;
    }
    // Returns before the check is done. The check goes on as the test runs steps, so its outcome
    // is read from passes and the board.
    void Request() { pr::Forget(Field().CheckFreeRopes()); }
    void RunUntilIdle() {
        // Both conditions are needed, since ropes can still be animating after the check has
        // finished. A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(
            RunUntil([this] { return Field().IsCheckIdle() && !Field().IsAnyRopeMovingOrAnimated(); }));
    }

    std::vector<pr::Ref<RopeComponent>> ropes;
    pr::ScriptedRopeSolver::StepReports reports;
    int passes = 0;
};

TEST_F(FreeRopeCheck, LevelStartReadsContactsWithoutAPass) {
    EXPECT_EQ(RopeCount(), 4u);
    EXPECT_EQ(passes, 0);
}

TEST_F(FreeRopeCheck, PassComesTenFixedStepsAfterTheRequestAndRemovesWhatTouchesNothing) {
    reports.particleContacts = {Touch(Rope(0), Rope(1))};
    Request();
    // One step short of the wait there must be no pass; the next step brings it.
    RunFixedSteps(GameFieldManager::StepsToStopRopes - 1);
    EXPECT_EQ(passes, 0);
    RunFixedSteps(1);
    RunFrames(1);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(OnBoard(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(FreeRopeCheck, RequestDuringCheckIsNotLost) {
    reports.particleContacts = {Touch(Rope(0), Rope(1)), Touch(Rope(2), Rope(3))};
    Request();
    RunFixedSteps(5);
    // Something moved on during the wait: this request must see the board as it is later.
    Request();
    // Eleven steps after the first request but only six after the second, so a pass by now shows
    // that the second did not restart the wait.
    RunFixedSteps(6);
    RunFrames(1);
    EXPECT_EQ(passes, 1) << "the two requests share one wait";
    EXPECT_EQ(RopeCount(), 4u);
    // Ropes 2 and 3 part only after the first pass. They leave only if the second request gets a
    // pass of its own.
    reports.particleContacts = {Touch(Rope(0), Rope(1))};
    RunUntilIdle();
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(OnBoard(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(FreeRopeCheck, PassSkippedWhileAPinMovesRunsAgainOnceTheBoardIsStill) {
    Request();
    // A pin is lifted during the wait, then put back by the time-out's cancel, which asks for
    // no check of its own.
    Press(0, 0);
    ASSERT_NE(Field().SelectedPin(), nullptr);
    RunFixedSteps(GameFieldManager::StepsToStopRopes + 2);
    // A pass that finds a pin moving is still announced, although it removes nothing.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(RopeCount(), 4u) << "nothing leaves while a pin moves";
    // No new request follows, so the second pass has to come from the skipped one. No contacts are
    // reported, and all four ropes leave.
    Field().CancelMove();
    RunUntilIdle();
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(RopeCount(), 0u);
}

TEST_F(FreeRopeCheck, ContactScanCountsOnlyRopesStillOnTheBoard) {
    reports.particleContacts = {Touch(Rope(0), Rope(1)), Touch(Rope(1), Rope(2))};
    Request();
    RunFixedSteps(GameFieldManager::StepsToStopRopes + 1);
    RunFrames(1);
    ASSERT_EQ(OnBoard(), (std::vector<bool>{true, true, true, false}));
    // Rope 3 is on its way out and still touches ropes: those contacts come first in the report.
    reports.particleContacts = {Touch(Rope(3), Rope(0)), Touch(Rope(3), Rope(2)), Touch(Rope(0), Rope(1))};
    Request();
    RunFixedSteps(GameFieldManager::StepsToStopRopes + 1);
    RunFrames(1);
    EXPECT_EQ(passes, 2);
    // Rope 1 appears only in the last contact. If the leaving rope 3 were counted, ropes 3, 0 and
    // 2 would already make three, the number on the board, and a scan that stopped there would
    // miss rope 1.
    EXPECT_EQ(OnBoard(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(FreeRopeCheck, LastRopesRaiseTheWinAtOnceAndTheirAnimationEndOnce) {
    int allRemoved = 0, animationDone = 0;
    double removedAt = -1, doneAt = -1;
    Field().OnAllRopesRemoved.Add([&] {
        ++allRemoved;
        removedAt = pr::Time::GameTime();
        // The board's list must already be empty when the event is raised, not only once the
        // animation is over.
        EXPECT_EQ(RopeCount(), 0u);
    });
    Field().OnLastRopeRemoveAnimationComplete.Add([&] {
        ++animationDone;
        doneAt = pr::Time::GameTime();
    });
    Request();
    RunSeconds(2);
    EXPECT_EQ(allRemoved, 1);
    EXPECT_EQ(animationDone, 1);
    // 0.3 s of collapse and 0.4 s of bounce.
    EXPECT_NEAR(doneAt - removedAt, 0.7, 0.05);
    // After two seconds the ropes themselves are destroyed, and the references read as null.
    for (const auto& rope : ropes)
        EXPECT_EQ(rope.Get(), nullptr);
}

struct ColliderCase {
    const char* name;
    bool onStaticPin;
    bool stays;
};

class FreeRopeCheckColliders : public FreeRopeCheck, public ::testing::WithParamInterface<ColliderCase> {};

TEST_P(FreeRopeCheckColliders, OnlyAStaticPinKeepsARopeItTouches) {
    const AbstractPin& pin = GetParam().onStaticPin ? *level.Pins.at("s") : *level.Pins.at("a1");
    // Ropes 1, 2 and 3 hold each other on the board, so only rope 0 depends on the pin contact.
    reports.particleContacts = {Touch(Rope(1), Rope(2)), Touch(Rope(2), Rope(3))};
    reports.colliderContacts = {Touch(Rope(0), pin)};
    Request();
    RunUntilIdle();
    EXPECT_EQ(IsOnBoard(0), GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(Pins, FreeRopeCheckColliders,
                         ::testing::Values(ColliderCase{"StaticPin", true, true},
                                           ColliderCase{"MovablePin", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace board_tests
