/*
 * Checks bodies, colliders, layers and handles of a PhysicsWorld. The tests build a small scene,
 * advance it with Step where movement matters, and look bodies and colliders up again through
 * their handles, which give null once the object is destroyed. The layer test at the end needs no
 * world.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

// Seconds per step; the expected velocities below depend on it.
constexpr float kStep = 0.02f;

// The velocity is the distance over the step: 0.1 / 0.02 = 5 along x and 0.2 / 0.02 = 10 along z.
// A step without a new target brings it back to zero.
TEST(PhysicsBodies, KinematicMoveReachesTheTargetWithTheMatchingVelocity) {
    PhysicsWorld world;
    BodyHandle body = world.CreateBody({{0, 0, 0}, {}}, 1, true);
    world.Body(body)->MovePosition({0.1f, 0, 0.2f});
    EXPECT_EQ(world.Body(body)->Position(), Vector3::Zero()); // moves happen in the step
    world.Step(kStep);
    EXPECT_EQ(world.Body(body)->Position(), Vector3(0.1f, 0, 0.2f));
    EXPECT_NEAR(world.Body(body)->Velocity().x, 5.0f, 1e-4f);
    EXPECT_NEAR(world.Body(body)->Velocity().z, 10.0f, 1e-4f);
    world.Step(kStep);
    EXPECT_EQ(world.Body(body)->Velocity(), Vector3::Zero());
}

TEST(PhysicsBodies, DynamicBodyFallsAndRestsOnAStaticBox) {
    PhysicsWorld world;
    // The empty body handle makes the collider static. The box is 1 high and centred at -0.5, so
    // its top is at height 0 and a ball of radius 0.25 rests with its centre at 0.25.
    world.CreateCollider(ShapeGeometry::Box({}, {4, 1, 4}), {}, {{0, -0.5f, 0}, {}});
    BodyHandle ball = world.CreateBody({{0, 2, 0}, {}});
    world.CreateCollider(ShapeGeometry::Sphere({}, 0.25f), ball);
    // 150 steps are 3 seconds, which leaves the ball time to fall and settle.
    for (int i = 0; i < 150; ++i)
        world.Step(kStep);
    EXPECT_NEAR(world.Body(ball)->Position().y, 0.25f, 0.01f);
    EXPECT_NEAR(world.Body(ball)->Velocity().y, 0.0f, 0.25f);
}

TEST(PhysicsBodies, IgnoredLayerPairLetsTheBodyFallThrough) {
    PhysicsWorld world;
    world.Layers().SetName(9, "Ropes");
    ColliderHandle floor = world.CreateCollider(ShapeGeometry::Box({}, {4, 1, 4}), {}, {{0, -0.5f, 0}, {}});
    world.GetCollider(floor)->SetLayer(9);
    BodyHandle ball = world.CreateBody({{0, 2, 0}, {}});
    world.CreateCollider(ShapeGeometry::Sphere({}, 0.25f), ball);
    // The ball's collider keeps layer 0 and the floor is on layer 9. The pair is given in one
    // order and read back in the other, since ignoring works both ways.
    world.Layers().IgnoreLayerCollision(0, 9);
    EXPECT_TRUE(world.Layers().GetIgnoreLayerCollision(9, 0));
    EXPECT_EQ(world.Layers().CollisionMask(0) & (1u << 9), 0u);
    for (int i = 0; i < 150; ++i)
        world.Step(kStep);
    EXPECT_LT(world.Body(ball)->Position().y, -1.0f);
}

// The push is an impulse; without constraints it gives a body of the default mass the same numbers
// as velocity.
struct FreezeCase {
    RigidbodyConstraints constraints;
    Vector3 push;
    Vector3 expectedVelocity;
};

class PhysicsFreeze : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(PhysicsFreeze, FrozenAxesIgnorePushesAndGravity) {
    PhysicsWorld world;
    world.SetGravity(Vector3::Zero());
    BodyHandle body = world.CreateBody({{0, 1, 0}, {}});
    Rigidbody& rb = *world.Body(body);
    rb.SetConstraints(GetParam().constraints);
    // Pushing at the body's own position causes no turning. The velocity is read without a Step,
    // so the constraints must already act on the impulse itself.
    rb.ApplyImpulse(GetParam().push, rb.Position());
    EXPECT_EQ(rb.Velocity(), GetParam().expectedVelocity);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, PhysicsFreeze,
    ::testing::Values(FreezeCase{RigidbodyConstraints::None, {1, 2, 3}, {1, 2, 3}},
                      FreezeCase{RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY,
                                 {1, 2, 3},
                                 {1, 0, 3}},
                      FreezeCase{RigidbodyConstraints::FreezeAll, {1, 2, 3}, {0, 0, 0}}));

// The collider sits 1 to the right of a body at (0, 3, 0), so it must stay at (1, 3, 0) once the
// body is gone.
TEST(PhysicsBodies, DestroyedHandlesReadAsEmptyAndCollidersStayWhereTheyWere) {
    PhysicsWorld world;
    BodyHandle body = world.CreateBody({{0, 3, 0}, {}}, 1, true);
    ColliderHandle collider = world.CreateCollider(ShapeGeometry::Sphere({}, 0.5f), body, {{1, 0, 0}, {}});
    world.DestroyBody(body);
    EXPECT_EQ(world.Body(body), nullptr);
    EXPECT_EQ(world.ColliderPose(collider).position, Vector3(1, 3, 0));
    // The new body takes the freed slot, so an index alone cannot tell the two apart.
    BodyHandle reused = world.CreateBody({});
    EXPECT_EQ(reused.index, body.index);
    EXPECT_EQ(world.Body(body), nullptr); // the old handle stays dead in a reused slot
    world.DestroyCollider(collider);
    EXPECT_EQ(world.GetCollider(collider), nullptr);
    // The ray runs straight down through the sphere's old place, so a hit would mean that the
    // collider is still in the world.
    EXPECT_FALSE(world.Raycast(Ray({1, 10, 0}, Vector3::Down())).has_value());
}

// A name belongs to one layer, and layer 32 is refused because a mask has bits 0 to 31. Unknown
// names add no bit to a mask, so the result here is 256 + 512 = 768.
TEST(PhysicsLayers, NamesAreUniqueAndMasksFollowThem) {
    PhysicsLayers layers;
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_TRUE(layers.SetName(8, "Pins"));
    EXPECT_FALSE(layers.SetName(9, "Pins"));
    EXPECT_FALSE(layers.SetName(32, "Ropes"));
    EXPECT_TRUE(layers.SetName(9, "Ropes"));
    EXPECT_EQ(layers.GetMask({"Pins", "Ropes", "Unknown"}), (1u << 8) | (1u << 9));
    EXPECT_EQ(layers.LayerToName(9), "Ropes");
    EXPECT_EQ(layers.NameToLayer("Unknown"), -1);
}

} // namespace
} // namespace pr
