/*
 * Starts a field late and removes a rope of several elements, checking what is shown and what is
 * left afterwards. Both tests build the same two-rope level. The first runs frames before Start;
 * the second starts at once and then takes rope 0 away.
 */
#include "platform/scene/GameObject.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

namespace board_tests {
namespace {

/// One rope of three elements and a second rope, on a grid of 4 x 2.
constexpr const char* kTwoRopes = R"({
  "grid": {"rows": 2, "columns": 4, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1, "y": 0, "z": -0.5}},
  "pins": [
    {"id": "a", "slot": {"column": 0, "row": 0}}, {"id": "m1", "slot": {"column": 1, "row": 0}},
    {"id": "m2", "slot": {"column": 2, "row": 0}}, {"id": "b", "slot": {"column": 3, "row": 0}},
    {"id": "c", "slot": {"column": 0, "row": 1}}, {"id": "d", "slot": {"column": 3, "row": 1}}
  ],
  "ropes": [
    {"elements": [{"begin": "a", "end": "m1"}, {"begin": "m1", "end": "m2"}, {"begin": "m2", "end": "b"}]},
    {"elements": [{"begin": "c", "end": "d", "particleCount": 31}]}
  ]
})";

class GameFieldStart : public BoardFixture {};

TEST_F(GameFieldStart, FieldStartedAfterItsSolverRanStillBringsItsRopesIn) {
    LevelTemplate level = Parse(kTwoRopes);
    LayStraight(level);
    Build(level);
    RunFrames(10);
    // The local template hides the fixture's level, so this-> is needed to reach the built one.
    // The solver must be up before Start, or the late start would not be tested.
    ASSERT_TRUE(this->level.Solver->IsInitialized());
    Start();
    EXPECT_TRUE(RunUntil([this] { return AreRopesShown(); }, 1));
    for (const auto& rope : Field().Ropes())
        for (const auto& element : rope->RopeElements())
            EXPECT_TRUE(element->RopeControl()->IsRestored());
}

TEST_F(GameFieldStart, RemovedRopeOfThreeElementsCompletesOnceAndLeavesNothingBehind) {
    LevelTemplate level = Parse(kTwoRopes);
    LayStraight(level);
    Build(level);
    StartAndSettle();
    pr::Ref<pr::GameObject> rope(Field().Ropes()[0]->GetGameObject());
    int completions = 0;
    double startedAt = pr::Time::GameTime(), completedAt = 0;
    Field().Ropes()[0]->RemoveRopeFromGameField([&] {
        ++completions;
        completedAt = pr::Time::GameTime();
    });
    // 1.5 seconds is over twice the expected 0.7, which leaves time for a second completion from
    // another element to show up.
    RunSeconds(1.5);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - startedAt, 0.7, 0.05);
    EXPECT_FALSE(rope);
    // The pins m1 and m2 join the rope's elements and must go with its ends; c belongs to the
    // other rope and stays.
    for (const char* id : {"a", "m1", "m2", "b"})
        EXPECT_EQ(this->level.Pins.at(id).Get(), nullptr) << id;
    EXPECT_NE(this->level.Pins.at("c").Get(), nullptr);
}

} // namespace
} // namespace board_tests
