/*
 * Steps a RopeScene and checks the contacts its solver reports, between ropes and against
 * colliders. A ContactLog connects to both contact signals before the first step and overwrites
 * its lists and rope counts on each report, so a test reads the state of the latest step. The
 * report totals only grow, which lets a test compare them with the number of steps taken.
 */
#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

using test::RopeScene;

/// Remembers the last contact reports and counts touching contacts between different ropes.
struct ContactLog {
    // Both handlers capture this, so a log must stay at one address and outlive the last step of
    // its solver.
    explicit ContactLog(IRopeSolver& solver) {
        solver.ParticleContacts().Connect([this](const IRopeSolver& s,
                                                 std::span<const SolverContact> contacts) {
            ++particleReports;
            pairs.assign(contacts.begin(), contacts.end());
            touchingBetweenRopes = 0;
            contactsBetweenRopes = 0;
            for (const auto& c : contacts) {
                // Here bodyA and bodyB are simplex indices, so each is mapped to a particle first
                // and then to its rope.
                bool sameRope =
                    s.ParticleRope(s.SimplexParticle(c.bodyA)) == s.ParticleRope(s.SimplexParticle(c.bodyB));
                if (sameRope) continue;
                // Near pairs count too, so this can be above zero while touchingBetweenRopes stays
                // at zero.
                ++contactsBetweenRopes;
                if (c.distance < kTouchingDistance) ++touchingBetweenRopes;
            }
        });
        solver.ColliderContacts().Connect(
            [this](const IRopeSolver&, std::span<const SolverContact> contacts) {
                ++colliderReports;
                colliders.assign(contacts.begin(), contacts.end());
            });
    }
    int particleReports = 0, colliderReports = 0;
    int touchingBetweenRopes = 0, contactsBetweenRopes = 0;
    std::vector<SolverContact> pairs, colliders;
};

// The centre lines start at y = 0.05 and y = 0.17. Less two radii of 0.05, that leaves a gap of
// 0.02 for the upper rope to fall through in the first 30 steps.
TEST(RopeSolverContacts, CrossingRopesTouchUntilMovedApart) {
    RopeScene scene;
    ContactLog log(scene.solver);
    scene.AddRope({{-1, RopeScene::kRadius, 0}, {1, RopeScene::kRadius, 0}});
    RopeHandle upper =
        scene.AddRope({{0, 3 * RopeScene::kRadius + 0.02f, -1}, {0, 3 * RopeScene::kRadius + 0.02f, 1}});
    scene.Step(30);
    for (int i = 0; i < 20; ++i) {
        scene.Step();
        ASSERT_GT(log.touchingBetweenRopes, 0) << "step " << i;
    }
    for (int p : scene.solver.RopeParticles(upper)) {
        Vector4 x = scene.solver.Position(p);
        scene.solver.SetPosition(p, {x.x + 3, x.y, x.z, x.w});
    }
    // Shifted by 3 along x, the upper rope is 2 away from the lower one's end at x = 1, too far
    // even for a near pair.
    scene.Step(5);
    EXPECT_EQ(log.contactsBetweenRopes, 0);
    // One report for each step: 30 + 20 + 5.
    EXPECT_EQ(log.particleReports, 55);
}

TEST(RopeSolverContacts, RopeRestingOnAColliderIsReportedEveryStep) {
    RopeScene scene;
    ContactLog log(scene.solver);
    ColliderHandle box =
        scene.world.CreateCollider(ShapeGeometry::Box({}, {0.5f, 0.2f, 0.5f}), {}, {{0, 0.1f, 0}, {}});
    int boxIndex = scene.solver.AddCollider(box);
    scene.AddRope({{-1, 0.3f, 0}, {1, 0.3f, 0}});
    scene.Step(40);
    for (int i = 0; i < 50; ++i) {
        scene.Step();
        int touching = 0;
        for (const auto& c : log.colliders) {
            // In collider contacts bodyB is the index AddCollider returned, and ColliderAt leads
            // back to the handle.
            ASSERT_EQ(c.bodyB, boxIndex);
            EXPECT_EQ(scene.solver.ColliderAt(c.bodyB), box);
            if (c.distance < kTouchingDistance) ++touching;
        }
        ASSERT_GT(touching, 0) << "step " << i;
    }
    EXPECT_EQ(log.colliderReports, 90);
}

TEST(RopeSolverContacts, ARopeTouchingOnlyItselfTouchesNoOtherRope) {
    RopeScene scene;
    ContactLog log(scene.solver);
    // With centre lines two radii apart, the surfaces of the two legs just meet.
    const float y = RopeScene::kRadius, gap = 2 * RopeScene::kRadius;
    RopeHandle folded = scene.AddRope({{-1, y, 0}, {1, y, 0}, {1, y, gap}, {-1, y, gap}});
    scene.AddRope({{4, y, 0}, {6, y, 0}});
    scene.Step(20);
    EXPECT_FALSE(log.pairs.empty()); // the two legs of the fold touch
    EXPECT_EQ(log.contactsBetweenRopes, 0);
    auto particles = scene.solver.RopeParticles(folded);
    for (const auto& c : log.pairs) {
        int a = scene.solver.SimplexParticle(c.bodyA), b = scene.solver.SimplexParticle(c.bodyB);
        // A particle outside the folded rope gets the index particles.size(), so a pair within the
        // straight rope would give a difference of 0 and fail below too.
        auto ia = std::find(particles.begin(), particles.end(), a) - particles.begin();
        auto ib = std::find(particles.begin(), particles.end(), b) - particles.begin();
        EXPECT_GT(std::abs(ia - ib), 1) << "neighbours along the rope never collide";
    }
}

} // namespace
} // namespace pr
