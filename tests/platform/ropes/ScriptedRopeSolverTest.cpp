/*
 * Drives the scripted solver, which raises the contacts and query answers a test has queued. A
 * test creates ropes, queues a step's reports, connects its handlers and then calls Step, which
 * delivers the queued data to them.
 */
#include "platform/ropes/ScriptedRopeSolver.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

// The handler runs on both steps. The first delivers the one queued contact and the second an
// empty span, hence the sizes 1 and 0.
TEST(ScriptedRopeSolver, RaisesQueuedReportsOnePerStepThenEmptyOnes) {
    ScriptedRopeSolver solver;
    RopeDesc desc;
    desc.path = {{0, 0, 0}, {1, 0, 0}};
    RopeHandle a = solver.CreateRope(desc);
    desc.path = {{0, 0, 1}, {1, 0, 1}};
    RopeHandle b = solver.CreateRope(desc);
    // Contacts name simplices, not particles, so the first particle of each rope is translated
    // before it is queued.
    int simplexA = solver.ParticleSimplex(solver.RopeParticles(a)[0]);
    int simplexB = solver.ParticleSimplex(solver.RopeParticles(b)[0]);
    solver.QueueStep({{{simplexA, simplexB, 0.0f, {}, {}}}, {}, {}});

    std::vector<std::size_t> sizes;
    solver.ParticleContacts().Connect([&](const IRopeSolver& s, std::span<const SolverContact> contacts) {
        sizes.push_back(contacts.size());
        for (const auto& c : contacts) {
            EXPECT_EQ(s.ParticleRope(s.SimplexParticle(c.bodyA)), a);
            EXPECT_EQ(s.ParticleRope(s.SimplexParticle(c.bodyB)), b);
        }
    });
    solver.Step(kRopeFixedStep);
    solver.Step(kRopeFixedStep);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(solver.StepCount(), 2);
}

TEST(ScriptedRopeSolver, KeepsTheQueriesItWasAskedAndAppliesCursorChangesAtTheStep) {
    ScriptedRopeSolver solver;
    RopeDesc desc;
    desc.path = {{0, 0, 0}, {1, 0, 0}};
    RopeHandle rope = solver.CreateRope(desc);
    RayQuery query;
    query.maxDistance = 50;
    query.thickness = 0.1f;
    int index = solver.EnqueueRaycast(query);
    ASSERT_EQ(solver.PendingQueries().size(), 1u);
    EXPECT_EQ(solver.PendingQueries()[0].index, index);
    // Read before ChangeLength, so that the final check compares against the unchanged length.
    float rest = solver.RopeRestLength(rope);
    solver.ChangeLength(rope, 0.2f);
    // The answer must carry the index EnqueueRaycast returned, as that is what ties it to its
    // query. The third list holds the answers, and the 3 is the simplexIndex checked below.
    solver.QueueStep({{}, {}, {QueryResult{index, 3, -1, 1.5f, {}, {}}}});
    std::vector<QueryResult> answers;
    solver.QueryResults().Connect(
        [&](const IRopeSolver&, std::span<const QueryResult> r) { answers.assign(r.begin(), r.end()); });
    solver.Step(kRopeFixedStep);
    // The step moves the query from the pending list to the answered one with its parameters
    // intact, so a test can still inspect what was asked.
    EXPECT_TRUE(solver.PendingQueries().empty());
    ASSERT_EQ(solver.LastAnsweredQueries().size(), 1u);
    EXPECT_FLOAT_EQ(solver.LastAnsweredQueries()[0].query.thickness, 0.1f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].simplexIndex, 3);
    EXPECT_NEAR(solver.RopeRestLength(rope), rest + 0.2f, 1e-4f);
}

} // namespace
} // namespace pr
