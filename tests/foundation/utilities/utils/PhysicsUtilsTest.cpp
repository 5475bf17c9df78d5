/*
 * Checks the physics helpers against small scenes of balls: overlap queries, the debug lines they
 * leave, the penetration view, queries filtered by component, explosions and layer masks. The
 * balls have a radius of 0.5, so the distances between their centres decide what touches. Tests
 * that place balls run one fixed step before they query or push anything. Debug lines appear only
 * while a debug build is simulated, and they vanish after their time.
 */
#include "foundation/utilities/utils/PhysicsUtils.h"

#include "foundation/utilities/debug/DebugLines.h"
#include "foundation/utilities/debug/ShowPenetration.h"

#include "platform/scene/GameObject.h"
#include "platform/world/RigidbodyComponent.h"
#include "tests/support/DebugBuildScope.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Utils::PhysicsUtils;

// A marker without data, used to pick out one collider among several.
struct Tag final : pr::Component {};

class PhysicsUtilsTest : public pr::test::EngineFixture {
protected:
    // Without a body the ball is just a collider. The body is added before the collider and has a
    // mass of 1; its gravity is off, so any velocity seen later comes from the explosion alone.
    pr::GameObject& Ball(const char* name, pr::Vector3 position, bool body = false, bool kinematic = false) {
        auto& object = pr::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        if (body) {
            auto& rigidbody = object.AddComponent<pr::RigidbodyComponent>(1.0f, kinematic);
            rigidbody.SetUseGravity(false);
        }
        object.AddComponent<pr::ColliderComponent>(pr::ColliderComponent::Sphere({}, 0.5f));
        return object;
    }
};

TEST_F(PhysicsUtilsTest, OverlapFindsTheCollidersUpToTheBuffer) {
    Ball("Near", {1, 0, 0});
    Ball("Far", {10, 0, 0});
    Ball("AlsoNear", {0, 1, 0});
    RunFixedSteps(1);
    // The second argument is the size of the buffer and the third the radius. Within radius 2
    // there are two balls, as the one at 10 is out of reach; the next call has room for one and so
    // returns one.
    EXPECT_EQ(PhysicsUtils::OverlapSphere({0, 0, 0}, 10, 2).size(), 2u);
    EXPECT_EQ(PhysicsUtils::OverlapSphere({0, 0, 0}, 1, 2).size(), 1u);
    EXPECT_TRUE(PhysicsUtils::OverlapSphere({0, 0, 30}, 10, 2).empty());
}

TEST_F(PhysicsUtilsTest, OverlapDrawsARedLineToEachColliderFoundForTwoSecondsInADebugBuild) {
    Ball("Near", {1, 0, 0});
    Ball("AlsoNear", {0, 1, 0});
    RunFixedSteps(1);
    {
        // The scope ends with this block, so the release setting is gone before the debug one
        // begins.
        pr::test::DebugBuildScope release(false);
        PhysicsUtils::OverlapSphere({0, 0, 0}, 10, 2);
        EXPECT_TRUE(DebugLines::Lines().empty()) << "no lines outside debug builds";
    }
    pr::test::DebugBuildScope debug(true);
    PhysicsUtils::OverlapSphere({0, 0, 0}, 10, 2);
    const std::vector<DebugLines::Line> lines = DebugLines::Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const DebugLines::Line& line : lines) {
        EXPECT_EQ(line.from, pr::Vector3(0, 0, 0));
        EXPECT_EQ(line.color, pr::Color(1, 0, 0));
        // The lines run to the centres of the balls, 1 unit away; their surfaces would be only 0.5
        // away.
        EXPECT_NEAR((line.to - line.from).Magnitude(), 1, 1e-5);
    }
    // 1.9 s is just inside the two seconds and the further 0.2 s is just past them.
    RunSeconds(1.9);
    EXPECT_EQ(DebugLines::Lines().size(), 2u);
    RunSeconds(0.2);
    EXPECT_TRUE(DebugLines::Lines().empty()) << "gone after two seconds";
}

TEST_F(PhysicsUtilsTest, ThePenetrationViewShowsHowDeepEachNeighbourReachesIn) {
    pr::test::DebugBuildScope debug(true);
    pr::GameObject& self = Ball("Self", {0, 0, 0});
    Ball("Overlapping", {0.6f, 0, 0});
    Ball("Touching only the view's sphere", {2, 0, 0});
    RunFixedSteps(1);
    auto& view = self.AddComponent<ShowPenetration>(3.0f, 16);
    EXPECT_EQ(view.DrawPenetrations(), 1) << "its own collider and the one apart draw nothing";
    bool found = false;
    // Looks for the line that starts at the overlapping ball. The radii add up to 1 and the
    // centres are 0.6 apart, so the balls overlap by 0.4.
    for (const DebugLines::Line& line : DebugLines::Lines())
        if (line.from == pr::Vector3(0.6f, 0, 0)) {
            found = true;
            EXPECT_NEAR((line.to - line.from).Magnitude(), 0.4f, 1e-3) << "as long as the overlap";
        }
    EXPECT_TRUE(found);
}

TEST_F(PhysicsUtilsTest, SphereCastAnswersNoneWhenNothingIsThere) {
    Ball("Tagged", {1, 0, 0}).AddComponent<Tag>();
    Ball("Plain", {-1, 0, 0});
    RunFixedSteps(1);
    // No collider in reach gives an empty optional, which differs from the empty list expected
    // below.
    EXPECT_FALSE(PhysicsUtils::SphereCastNonAlloc<Tag>({0, 0, 30}, 2, pr::kAllLayers).has_value());
    const auto tagged = PhysicsUtils::SphereCastNonAlloc<Tag>({0, 0, 0}, 2, pr::kAllLayers);
    ASSERT_TRUE(tagged.has_value());
    EXPECT_EQ(tagged->size(), 1u);
    // The small radius keeps the query inside the plain ball, away from the tagged one 2 units
    // off.
    const auto none = PhysicsUtils::SphereCastNonAlloc<Tag>({-1, 0, 0}, 0.1f, pr::kAllLayers);
    ASSERT_TRUE(none.has_value()) << "a collider is there, only without a Tag";
    EXPECT_TRUE(none->empty());
}

TEST_F(PhysicsUtilsTest, ExplosionPushesFreeBodiesAwayWithLinearFalloff) {
    auto& free = Ball("Free", {3, 0, 0}, true);
    auto& kinematic = Ball("Kinematic", {-3, 0, 0}, true, true);
    Ball("Static", {0, 3, 0});
    RunFixedSteps(1);
    // The radius is 6 and the free ball is 3 away, so the falloff is 1 - 3/6 = 0.5 and the speed
    // 10 * 0.5 * 0.02 = 0.1.
    PhysicsUtils::CreateExplosion({0, 0, 0}, 10, 6, 10);
    // power 10 at half the radius, over one fixed step of 0.02 s, on a mass of 1.
    const pr::Vector3 velocity = free.GetComponent<pr::RigidbodyComponent>()->Velocity();
    EXPECT_NEAR(velocity.x, 10 * 0.5f * 0.02f, 1e-5f);
    EXPECT_NEAR(velocity.y, 0, 1e-6f);
    EXPECT_EQ(kinematic.GetComponent<pr::RigidbodyComponent>()->Velocity().Magnitude(), 0);
}

TEST_F(PhysicsUtilsTest, LoweredCentreLiftsTheBody) {
    auto& ball = Ball("Ball", {3, 0, 0}, true);
    RunFixedSteps(1);
    // The last argument lowers the centre to (0, -3, 0). The ball at (3, 0, 0) is then as far
    // above it as beside it, so both velocity components must match.
    PhysicsUtils::CreateExplosion({0, 0, 0}, 10, 6, 10, 3);
    const pr::Vector3 velocity = ball.GetComponent<pr::RigidbodyComponent>()->Velocity();
    EXPECT_NEAR(velocity.x, velocity.y, 1e-5f) << "pushed along (3, 3, 0) from the centre 3 below";
    EXPECT_GT(velocity.y, 0);
}

TEST_F(PhysicsUtilsTest, LayerMaskLeavesOutIgnoredLayers) {
    auto& layers = pr::WorldSimulation::Current().Physics().Layers();
    layers.IgnoreLayerCollision(0, 5);
    const std::uint32_t mask = PhysicsUtils::GetPhysicsLayerMask(0);
    // Bit n of the mask stands for layer n: the ignored layer 5 is cleared, while layer 4, which
    // was not touched, stays set.
    EXPECT_EQ(mask & (1u << 5), 0u);
    EXPECT_NE(mask & (1u << 4), 0u);
    // Lets the two layers collide again, since the table belongs to the current simulation and not
    // to this test.
    layers.IgnoreLayerCollision(0, 5, false);
}

} // namespace
