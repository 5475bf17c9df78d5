/*
 * Asks the field which rope lies under a screen point and waits for the reply, first with the real
 * solver and then with scripted steps. Ask starts a coroutine that fills the fixture's answer
 * later, so tests run frames until it holds a value. An empty answer means no reply yet, while a
 * null reference inside it means no rope was hit.
 */
#include "platform/ropes/ScriptedRopeSolver.h"
#include "platform/tasks/Flows.h"
#include "tests/gameplay/fixtures/BoardFixture.h"
#include "tests/gameplay/fixtures/BoardLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace board_tests {
namespace {

// The coroutine keeps just the pointers, so field and answer must stay alive until it finishes.
pr::Task<void> AskForRope(GameFieldManager* field, pr::Vector2 pos,
                          std::optional<pr::Ref<pr::RopeActorComponent>>* answer) {
    *answer = co_await field->TryRaycastRope(pos);
}

class RopeRaycast : public BoardFixture {
protected:
    void BuildCrossing(std::unique_ptr<pr::IRopeSolver> solver = nullptr) {
        LevelTemplate crossing = Parse(kCrossingRopes);
        LayStraight(crossing, 1, 0);
        Build(crossing, std::move(solver));
    }
    pr::Vector2 ScreenPoint(pr::Vector3 world) const {
        pr::Vector3 screen = level.Camera->CameraObject()->GetCamera().WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Nothing awaits the flow, and answer is not reset here, so a second Ask in one test would
    // find the earlier value.
    void Ask(pr::Vector3 world) { pr::Forget(AskForRope(&Field(), ScreenPoint(world), &answer)); }

    std::optional<pr::Ref<pr::RopeActorComponent>> answer;
};

struct RaycastCase {
    const char* name;
    int column;
    int row;
    int rope; ///< -1: none
};

class RopeRaycastReal : public RopeRaycast, public ::testing::WithParamInterface<RaycastCase> {};

TEST_P(RopeRaycastReal, AnswersTheNearestRopeUnderThePoint) {
    BuildCrossing();
    StartAndSettle();
    Ask(CellCenter(GetParam().column, GetParam().row));
    ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }, 1));
    pr::RopeActorComponent* expected =
        GetParam().rope < 0 ? nullptr : &Element(static_cast<size_t>(GetParam().rope), 0);
    EXPECT_EQ(answer->Get(), expected);
}

INSTANTIATE_TEST_SUITE_P(Points, RopeRaycastReal,
                         ::testing::Values(RaycastCase{"CrossingAnswersTheRopeOnTop", 2, 1, 1},
                                           RaycastCase{"LowerRopeAlone", 1, 1, 0},
                                           RaycastCase{"UpperRopeAlone", 2, 2, 1},
                                           RaycastCase{"NoRope", 4, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

class RopeRaycastScripted : public RopeRaycast {
protected:
    void SetUp() override {
        auto solver = std::make_unique<pr::ScriptedRopeSolver>();
        // The raw pointer is taken before ownership of the solver moves on, so that tests can
        // still script its later steps.
        script = solver.get();
        BuildCrossing(std::move(solver));
        StartAndSettle();
    }
    /// The answer the scripted solver gives to the query just asked: a particle of rope 1.
    pr::ScriptedRopeSolver::StepReports AnswerWithRope1() {
        pr::QueryResult hit;
        // Ask has to come first: back() needs a pending query, and the hit carries that query's
        // index to be matched with it.
        hit.queryIndex = script->PendingQueries().back().index;
        hit.simplexIndex = script->ParticleSimplex(Element(1, 0).SolverIndices().front());
        hit.distanceAlongRay = 5;
        return {{}, {}, {hit}};
    }

    pr::ScriptedRopeSolver* script = nullptr;
};

TEST_F(RopeRaycastScripted, AnswerWaitsForTheSolverStepThatRunsTheQuery) {
    // Frames of 5 ticks against steps of 6: wait for a frame that will hold no fixed step.
    const auto& time = GetEngine().TimeNow();
    // A step fits into the next frame when fixed + 6 <= game + 5. At game 25 and fixed 24 that is
    // 30 <= 30, so another frame runs; at 30 and 30 it is 36 <= 35, which is false, and the next
    // frame holds no step.
    while (time.fixedUnits + 6 <= time.gameUnits + 5)
        RunFrames(1);
    Ask(CellCenter(2, 2));
    script->QueueStep(AnswerWithRope1());
    RunFrames(1);
    EXPECT_FALSE(answer.has_value()) << "no step ran the query yet";
    ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }, 1));
    EXPECT_EQ(answer->Get(), &Element(1, 0));
}

TEST_F(RopeRaycastScripted, LaterReportsBeforeTheAnswerIsReadDoNotWipeIt) {
    Ask(CellCenter(2, 2));
    script->QueueStep(AnswerWithRope1());
    // A slow frame: the solver steps twice before the flow reads its answer.
    level.Solver->Step(0.02f);
    // Nothing is queued for this second step; the hit delivered by the first must survive it until
    // the flow resumes.
    level.Solver->Step(0.02f);
    ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }, 1));
    EXPECT_EQ(answer->Get(), &Element(1, 0));
}

} // namespace
} // namespace board_tests
