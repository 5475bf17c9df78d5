/*
 * Checks the events a solver raises in a step: their order, what a failing or departing handler
 * does to the others, and whether the reported indices can be traced back. Journal connects a
 * handler to each event and writes down a name when it is called, and the result is compared with
 * kTwoSteps. Two of the tests run the real and the scripted solver through IRopeSolver, so both
 * must keep the same contract. The last tests read the contacts themselves.
 */
#include "platform/log/LogCapture.h"
#include "platform/ropes/ScriptedRopeSolver.h"
#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pr {
namespace {

using test::RopeScene;
constexpr float kR = RopeScene::kRadius;

/// Writes down the order in which a solver raises its events.
std::shared_ptr<std::vector<std::string>> Journal(IRopeSolver& solver) {
    // The handlers share ownership of the list, so it stays alive as long as either they or the
    // caller need it.
    auto journal = std::make_shared<std::vector<std::string>>();
    solver.Initialised().Connect([journal](const IRopeSolver&) { journal->push_back("initialised"); });
    solver.ParticleContacts().Connect(
        [journal](const IRopeSolver&, std::span<const SolverContact>) { journal->push_back("particles"); });
    solver.ColliderContacts().Connect(
        [journal](const IRopeSolver&, std::span<const SolverContact>) { journal->push_back("colliders"); });
    solver.QueryResults().Connect(
        [journal](const IRopeSolver&, std::span<const QueryResult>) { journal->push_back("queries"); });
    solver.StepEnded().Connect([journal](const IRopeSolver&, float) { journal->push_back("ended"); });
    return journal;
}

// "initialised" appears once, before the first step's reports; the second step starts directly
// with the particle contacts.
const std::vector<std::string> kTwoSteps = {"initialised", "particles", "colliders", "queries", "ended",
                                            "particles",   "colliders", "queries",   "ended"};

TEST(RopeReports, EveryStepRaisesAllReportsInOrderEvenWhenEmpty) {
    PhysicsWorld world;
    RopeSolver real(world);
    ScriptedRopeSolver scripted;
    // The world is empty, so the reports have nothing to carry and must still be raised.
    for (IRopeSolver* solver : std::initializer_list<IRopeSolver*>{&real, &scripted}) {
        auto journal = Journal(*solver);
        solver->Step(kRopeFixedStep);
        solver->Step(kRopeFixedStep);
        EXPECT_EQ(*journal, kTwoSteps);
    }
}

TEST(RopeReports, AThrowingHandlerIsLoggedAndTheStepGoesOn) {
    PhysicsWorld world;
    RopeSolver real(world);
    ScriptedRopeSolver scripted;
    for (IRopeSolver* solver : std::initializer_list<IRopeSolver*>{&real, &scripted}) {
        // The first handler of each report throws; the journal's handlers come after it.
        solver->Initialised().Connect([](const IRopeSolver&) { throw std::runtime_error("start"); });
        solver->ParticleContacts().Connect(
            [](const IRopeSolver&, std::span<const SolverContact>) { throw std::runtime_error("contacts"); });
        // Throws something that is not a std::exception. It has no message to quote, so the log is
        // searched only for the general text.
        solver->QueryResults().Connect([](const IRopeSolver&, std::span<const QueryResult>) { throw 42; });
        solver->StepEnded().Connect([](const IRopeSolver&, float) { throw std::runtime_error("ended"); });
        auto journal = Journal(*solver);
        LogCapture log;
        solver->Step(kRopeFixedStep);
        solver->Step(kRopeFixedStep);
        EXPECT_EQ(*journal, kTwoSteps);
        // One from Initialised, which is raised once, and three in each of the two steps: 1 + 2 *
        // 3 = 7.
        EXPECT_EQ(log.Count(LogLevel::Exception), 7u);
        EXPECT_TRUE(log.Contains("a particle contact handler failed: contacts", LogLevel::Exception));
        EXPECT_TRUE(log.Contains("a query result handler failed", LogLevel::Exception));
    }
}

TEST(RopeReports, AStepOfNoLengthStillReports) {
    PhysicsWorld world;
    RopeSolver solver(world);
    auto journal = Journal(solver);
    LogCapture log;
    solver.Step(0);
    // Zero and NaN are handled alike: each gives one warning and the full set of reports, so
    // listeners that wait for the end of a step still hear it.
    solver.Step(NAN);
    EXPECT_EQ(*journal, kTwoSteps);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("step length", LogLevel::Warning));
}

TEST(RopeReports, HandlerMayRemoveItselfWhileTheReportIsRaised) {
    PhysicsWorld world;
    RopeSolver solver(world);
    int first = 0, second = 0;
    // Declared before Connect because the handler captures it by reference and uses it later, once
    // the assignment has been made.
    Connection connection;
    connection = solver.StepEnded().Connect([&](const IRopeSolver&, float) {
        ++first;
        connection.Disconnect();
    });
    solver.StepEnded().Connect([&](const IRopeSolver&, float) { ++second; });
    solver.Step(kRopeFixedStep);
    solver.Step(kRopeFixedStep);
    EXPECT_EQ(first, 1);
    // The second handler must run in both steps, so removing the first in the middle of a report
    // may not skip its neighbour.
    EXPECT_EQ(second, 2);
    // The handler has already disconnected itself, so a second attempt reports that there was
    // nothing left to remove.
    EXPECT_FALSE(connection.Disconnect());
}

TEST(RopeReports, TablesLeadFromEachReportedIndexToItsRopeAndCollider) {
    RopeScene scene;
    RopeHandle gone = scene.AddRope({{-1, kR, 2}, {1, kR, 2}});
    RopeHandle lower = scene.AddRope({{-1, kR, 0}, {1, kR, 0}});
    RopeHandle upper = scene.AddRope({{0, 3 * kR, -1}, {0, 3 * kR, 1}});
    auto pin = scene.AddPin({0.5f, 0, 0.2f});
    scene.solver.DestroyRope(gone); // leaves a hole at the front of the particle arrays
    std::vector<SolverContact> pairs, colliders;
    scene.solver.ParticleContacts().Connect(
        [&](const IRopeSolver&, std::span<const SolverContact> c) { pairs.assign(c.begin(), c.end()); });
    scene.solver.ColliderContacts().Connect(
        [&](const IRopeSolver&, std::span<const SolverContact> c) { colliders.assign(c.begin(), c.end()); });
    scene.Step(10);
    ASSERT_FALSE(pairs.empty());
    ASSERT_FALSE(colliders.empty());
    // Simplices are counted for living particles only, one each. With the hole in front, a simplex
    // index need not equal its particle index, so reported indices have to go through
    // SimplexParticle.
    EXPECT_EQ(scene.solver.SimplexCount(), static_cast<int>(scene.solver.RopeParticles(lower).size() +
                                                            scene.solver.RopeParticles(upper).size()));
    for (const auto& c : pairs) {
        // In particle contacts both sides are simplices; in collider contacts `bodyB` is a
        // collider index and is looked up with ColliderAt instead.
        for (int simplex : {c.bodyA, c.bodyB}) {
            RopeHandle rope = scene.solver.ParticleRope(scene.solver.SimplexParticle(simplex));
            EXPECT_TRUE(rope == lower || rope == upper);
        }
    }
    for (const auto& c : colliders)
        EXPECT_EQ(scene.solver.ColliderAt(c.bodyB), pin.collider);
    // Indices just outside either end of the table give -1 instead of a particle.
    EXPECT_EQ(scene.solver.SimplexParticle(-1), -1);
    EXPECT_EQ(scene.solver.SimplexParticle(scene.solver.SimplexCount()), -1);
    EXPECT_FALSE(scene.solver.ParticleRope(scene.solver.RopeParticles(lower)[0] + 10000).IsValid());
}

TEST(RopeReports, ContactsAreReportedAcrossRemovedCollidersWithoutStaleIndices) {
    RopeScene scene;
    auto pin = scene.AddPin({0, 0, 0});
    scene.AddRope({{-1, kR, 0.2f}, {1, kR, 0.2f}});
    std::vector<SolverContact> colliders;
    scene.solver.ColliderContacts().Connect(
        [&](const IRopeSolver&, std::span<const SolverContact> c) { colliders.assign(c.begin(), c.end()); });
    scene.Step(5);
    ASSERT_FALSE(colliders.empty());
    // The collider goes from the world first, while the solver still has its own entry for it. The
    // next step must report no contact with it, even before RemoveCollider is called.
    scene.world.DestroyCollider(pin.collider); // the board destroys pins with their objects
    scene.Step();
    EXPECT_TRUE(colliders.empty());
    scene.solver.RemoveCollider(pin.solverCollider);
    EXPECT_FALSE(scene.solver.ColliderAt(pin.solverCollider).IsValid());
}

} // namespace
} // namespace pr
