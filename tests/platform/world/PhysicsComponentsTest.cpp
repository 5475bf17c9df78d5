/*
 * Checks that scene objects and the physics world stay in step in both directions. Tests change a
 * transform, a body, a collider's state or a layer, usually run fixed steps to carry the change
 * across, and then look at the other side. Rays cast straight down show where colliders are, and
 * handles show whether bodies and colliders still exist.
 */
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/world/ColliderComponent.h"
#include "platform/world/RigidbodyComponent.h"
#include "platform/world/WorldSimulation.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

class PhysicsComponents : public test::EngineFixture {
protected:
    PhysicsWorld& Physics() { return WorldSimulation::Current().Physics(); }

    /// A kinematic body with a unit box collider on a child object one unit above it.
    GameObject& MakeBodyWithChildBox(const Vector3& at) {
        // The body sits on the parent and the collider on the child, so the box moves with the
        // body only if the two are linked through the hierarchy. With the body at the origin, the
        // box spans y 0.5 to 1.5.
        GameObject& object = GameObject::Create("body");
        object.GetTransform().SetPosition(at);
        object.AddComponent<RigidbodyComponent>(1.0f, true);
        GameObject& child = GameObject::Create("box", &object.GetTransform());
        child.GetTransform().SetLocalPosition({0, 1, 0});
        child.AddComponent<ColliderComponent>(ColliderComponent::Box({}, Vector3::One()));
        return object;
    }

    bool RayDownHits(const Vector3& above) {
        // From y 5 the ray reaches down to y -5, well past the box.
        return Physics().Raycast(Ray(above, Vector3::Down()), 10.0f).has_value();
    }
};

TEST_F(PhysicsComponents, TransformMovedByGameCodeTakesBodyAndChildColliderAlong) {
    GameObject& object = MakeBodyWithChildBox({0, 0, 0});
    RunFixedSteps(1);
    // Asserted, because a miss here would make the later miss at the old place meaningless.
    ASSERT_TRUE(RayDownHits({0, 5, 0}));

    object.GetTransform().SetPosition({3, 0, 0});
    RunFixedSteps(1);
    // Compared exactly: the position is taken over from the transform, not reached by simulated
    // motion.
    EXPECT_EQ(object.GetComponent<RigidbodyComponent>()->Position(), Vector3(3, 0, 0));
    EXPECT_TRUE(RayDownHits({3, 5, 0}));
    // Together with the hit at x 3, this shows that the box has moved and left nothing at its old
    // place.
    EXPECT_FALSE(RayDownHits({0, 5, 0}));
}

TEST_F(PhysicsComponents, BodyMotionIsWrittenBackThroughARotatedParent) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    GameObject& falling = GameObject::Create("falling", &parent.GetTransform());
    auto& body = falling.AddComponent<RigidbodyComponent>(1.0f, false);

    RunFixedSteps(10);
    EXPECT_LT(body.Position().y, 2.0f);
    EXPECT_NEAR(falling.GetTransform().Position().y, body.Position().y, 1e-5f);
    // Gravity pulls along y only, so x has to survive the way through the parent. Writing the
    // world position into the local one would apply the parent's offset and turn a second time and
    // shift x away from 1.
    EXPECT_NEAR(falling.GetTransform().Position().x, 1.0f, 1e-5f);
    // The local position is the body's pose seen from the turned parent.
    EXPECT_NEAR(falling.GetTransform().LocalPosition().y, body.Position().y - 2.0f, 1e-5f);
}

TEST_F(PhysicsComponents, KinematicMoveReachesItsTargetInOneStepAndShowsOnTheTransform) {
    GameObject& object = MakeBodyWithChildBox({0, 0, 0});
    auto& body = *object.GetComponent<RigidbodyComponent>();
    RunFixedSteps(1);
    body.MovePosition({0, 0, 2});
    // MovePosition only sets a target; the transform stays put until the next fixed step.
    EXPECT_EQ(object.GetTransform().Position(), Vector3(0, 0, 0));
    RunFixedSteps(1);
    EXPECT_EQ(object.GetTransform().Position(), Vector3(0, 0, 2));
    // The move is turned into a velocity: two units covered within one fixed step.
    EXPECT_NEAR(body.Velocity().z, 2.0f / Time::FixedDeltaTime(), 1e-3f);
}

struct ColliderStateCase {
    const char* name;
    bool componentEnabled;
    bool objectActive;
    bool hit;
};

class PhysicsColliderState : public PhysicsComponents,
                             public ::testing::WithParamInterface<ColliderStateCase> {};

TEST_P(PhysicsColliderState, OnlyAnEnabledColliderOnAnActiveObjectIsHit) {
    GameObject& object = MakeBodyWithChildBox({0, 0, 0});
    GameObject& box = object.GetTransform().GetChild(0).GetGameObject();
    // The first step runs with everything switched on, so the case tests a change of state and not
    // just a starting state.
    RunFixedSteps(1);
    box.GetComponent<ColliderComponent>()->SetEnabled(GetParam().componentEnabled);
    box.SetActive(GetParam().objectActive);
    // Asked before any step, since switching has to work at once. The same question after the next
    // step makes sure that the synchronisation does not undo it.
    EXPECT_EQ(RayDownHits({0, 5, 0}), GetParam().hit);
    RunFixedSteps(1);
    EXPECT_EQ(RayDownHits({0, 5, 0}), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(States, PhysicsColliderState,
                         ::testing::Values(ColliderStateCase{"Enabled", true, true, true},
                                           ColliderStateCase{"Disabled", false, true, false},
                                           ColliderStateCase{"Inactive", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsComponents, ColliderTakesTheObjectsLayerForMaskedQueries) {
    ASSERT_TRUE(Layers::Define(12, "WorldTestLayer"));
    GameObject& object = MakeBodyWithChildBox({0, 0, 0});
    // The layer belongs to the child that carries the collider, and it changes after the collider
    // was added.
    object.GetTransform().GetChild(0).GetGameObject().SetLayer(12);
    RunFixedSteps(1);
    Ray down({0, 5, 0}, Vector3::Down());
    EXPECT_TRUE(Physics().Raycast(down, 10.0f, 1u << 12).has_value());
    // The inverted mask admits every layer but 12. A collider left on another layer would turn
    // both answers around.
    EXPECT_FALSE(Physics().Raycast(down, 10.0f, ~(1u << 12)).has_value());
}

TEST_F(PhysicsComponents, DestroyedObjectsLeaveNoBodiesOrCollidersBehind) {
    GameObject& object = MakeBodyWithChildBox({0, 0, 0});
    // Both handles are read before Destroy, while the components can still be reached; afterwards
    // they must look up to null.
    BodyHandle body = object.GetComponent<RigidbodyComponent>()->Handle();
    ColliderHandle collider =
        object.GetTransform().GetChild(0).GetGameObject().GetComponent<ColliderComponent>()->Handle();
    object.Destroy();
    RunFrames(1);
    EXPECT_EQ(Physics().Body(body), nullptr);
    EXPECT_EQ(Physics().GetCollider(collider), nullptr);
    // Further steps would run into any link left behind by the destroyed pair.
    RunFixedSteps(2);
    EXPECT_FALSE(RayDownHits({0, 5, 0}));
}

} // namespace
} // namespace pr
