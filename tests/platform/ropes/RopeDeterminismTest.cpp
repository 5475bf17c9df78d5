/*
 * Runs one busy scene twice and demands identical bytes from both runs. RecordScene mixes
 * dragging, both kinds of tie, crossing ropes, growth and tearing, and gathers positions and
 * contacts into a Recording that the test compares with memcmp.
 */
#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pr {
namespace {

using test::RopeScene;
constexpr float kR = RopeScene::kRadius;

/// Everything one run produced: particle state after every step and every contact reported.
struct Recording {
    std::vector<Vector4> states;
    std::vector<SolverContact> contacts;
};

Recording RecordScene() {
    RopeScene scene;
    Recording out;
    // Both contact reports go into one list, so their order relative to each other is compared
    // too.
    scene.solver.ParticleContacts().Connect([&](const IRopeSolver&, std::span<const SolverContact> c) {
        out.contacts.insert(out.contacts.end(), c.begin(), c.end());
    });
    scene.solver.ColliderContacts().Connect([&](const IRopeSolver&, std::span<const SolverContact> c) {
        out.contacts.insert(out.contacts.end(), c.begin(), c.end());
    });
    auto pin = scene.AddPin({0, 0, -0.6f});
    auto other = scene.AddPin({0, 0, 0.6f});
    RopeHandle dragged = scene.AddRope({{0, kR, -0.6f}, {0, kR, 0.6f}});
    scene.solver.Attach(dragged, 0, pin.solverCollider, AttachmentType::Static);
    scene.solver.Attach(dragged, -1, other.solverCollider, AttachmentType::Dynamic);
    RopeHandle crossed = scene.AddRope({{-1, 3 * kR, 0}, {1, 3 * kR, 0.1f}});
    for (int step = 0; step < 120; ++step) {
        // The pin sweeps 0.8 to either side in x while its z creeps from -0.6 to 0.59 at step 119,
        // close to the other pin.
        scene.world.Body(pin.body)->MovePosition({0.8f * std::sin(step * 0.1f), 0, -0.6f + 0.01f * step});
        // Growth and tearing come at fixed steps, so both runs change their ropes at the same
        // moment.
        if (step == 30) scene.solver.ChangeLength(dragged, 0.3f);
        if (step == 60) scene.solver.TearElement(crossed, 10);
        scene.Step();
        for (int i = 0; i < scene.solver.ParticleCount(); ++i)
            out.states.push_back(scene.solver.Position(i));
    }
    return out;
}

TEST(RopeDeterminism, TwoRunsAreEqualBitForBit) {
    Recording a = RecordScene(), b = RecordScene();
    ASSERT_EQ(a.states.size(), b.states.size());
    ASSERT_EQ(a.contacts.size(), b.contacts.size());
    // Without any contact the comparison of contacts below would prove nothing.
    ASSERT_FALSE(a.contacts.empty());
    EXPECT_EQ(std::memcmp(a.states.data(), b.states.data(), a.states.size() * sizeof(Vector4)), 0);
    // Compares whole structs as bytes, so whatever fills a SolverContact must write the same bytes
    // in each run.
    EXPECT_EQ(std::memcmp(a.contacts.data(), b.contacts.data(), a.contacts.size() * sizeof(SolverContact)),
              0);
}

} // namespace
} // namespace pr
