/*
 * Checks the geometric queries of PhysicsWorld: raycasts, linecasts, sphere overlaps and
 * penetration depth. Two parameterised suites run one body over a table of rows; each row supplies
 * shapes, poses and the expected answer, and the body builds a fresh world from them. The plain
 * tests cover what depends on several colliders or on changed settings, such as layer masks,
 * triggers, ordering and disabled colliders. No test steps the simulation, so a query has to see a
 * collider as soon as it is created, moved or changed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

// One row of the raycast table: a single collider and a single ray. The name becomes the suffix of
// the test name, so it must be unique in the table and hold only letters, digits and underscores.
struct RayCase {
    const char* name;
    ShapeGeometry shape;
    Pose pose;
    Ray ray;
    // When this is false the test ends after checking that there is no hit, so distance and normal
    // are just fillers in such rows.
    bool hits;
    float distance;
    Vector3 normal;
};

class PhysicsRaycast : public ::testing::TestWithParam<RayCase> {};

// The ray length of 100 is far beyond each expected distance, so a miss in this test comes from
// the geometry and not from the range.
TEST_P(PhysicsRaycast, FindsTheEntryPointOfEachShape) {
    const RayCase& c = GetParam();
    PhysicsWorld world;
    ColliderHandle collider = world.CreateCollider(c.shape, {}, c.pose);
    auto hit = world.Raycast(c.ray, 100);
    // An ASSERT rather than an EXPECT, because the lines below dereference the optional and must
    // not run when a hit was expected but none came.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!c.hits) return;
    EXPECT_EQ(hit->collider, collider);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f);
}

// Starts at y = 10 and points straight down, so the expected distance to a surface at height h on
// the y axis is 10 - h.
const Ray kDown(Vector3{0, 10, 0}, Vector3::Down());

// Worked distances: the plain box has its top at 1, giving 9; the sphere at y = 1 has its top at
// 1.5, giving 8.5. The last capsule argument is the axis (0 = x, 1 = y, 2 = z) and the height
// includes the caps: lying along x the top is the radius, 10 - 0.5 = 9.5, while upright it is half
// the height, 10 - 1.5 = 8.5. The turned box is struck exactly on an edge where two faces tie; the
// expected normal is that of its local +x face. A ray that starts inside a shape reports no hit.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsRaycast,
    ::testing::Values(
        RayCase{"box", ShapeGeometry::Box({}, {2, 2, 2}), {}, kDown, true, 9, Vector3::Up()},
        RayCase{"box_turned",
                ShapeGeometry::Box({}, {2, 2, 2}),
                {{}, Quaternion::Euler(0, 0, 45)},
                kDown,
                true,
                10 - std::sqrt(2.0f),
                Vector3{0.70711f, 0.70711f, 0}},
        RayCase{
            "box_centre_offset", ShapeGeometry::Box({0, 1, 0}, {2, 2, 2}), {}, kDown, true, 8, Vector3::Up()},
        RayCase{"sphere", ShapeGeometry::Sphere({}, 0.5f), {{0, 1, 0}, {}}, kDown, true, 8.5f, Vector3::Up()},
        RayCase{"capsule_side", ShapeGeometry::Capsule({}, 0.5f, 3, 0), {}, kDown, true, 9.5f, Vector3::Up()},
        RayCase{"capsule_cap", ShapeGeometry::Capsule({}, 0.5f, 3, 1), {}, kDown, true, 8.5f, Vector3::Up()},
        RayCase{"beside", ShapeGeometry::Sphere({}, 0.5f), {{2, 0, 0}, {}}, kDown, false, 0, {}},
        RayCase{"origin_inside", ShapeGeometry::Box({}, {30, 30, 30}), {}, kDown, false, 0, {}},
        RayCase{"behind_origin", ShapeGeometry::Sphere({}, 0.5f), {{0, 20, 0}, {}}, kDown, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One ray passes through two spheres of radius 0.5: near has its top at 5.5, a distance of 4.5,
// and far has its top at 0.5, a distance of 9.5. The settings changed along the way carry over to
// the later checks, so the order of the lines matters.
TEST(PhysicsQueries, RaycastRespectsMaskDistanceTriggersAndEnabledFlag) {
    PhysicsWorld world;
    world.Layers().SetName(8, "Pins");
    ColliderHandle near = world.CreateCollider(ShapeGeometry::Sphere({}, 0.5f), {}, {{0, 5, 0}, {}});
    ColliderHandle far = world.CreateCollider(ShapeGeometry::Sphere({}, 0.5f), {}, {{0, 0, 0}, {}});
    // The layer index has to match the one named above, since the mask is looked up by that name.
    world.GetCollider(near)->SetLayer(8);
    std::uint32_t pins = world.Layers().GetMask({"Pins"});

    EXPECT_EQ(world.Raycast(kDown, 100)->collider, near);
    // The inverted mask leaves out just the layer of near, so the ray goes on to far.
    EXPECT_EQ(world.Raycast(kDown, 100, ~pins)->collider, far);
    // 4.4 falls just short of the first surface at 4.5.
    EXPECT_FALSE(world.Raycast(kDown, 4.4f).has_value());
    world.GetCollider(near)->SetTrigger(true);
    EXPECT_EQ(world.Raycast(kDown, 100, kAllLayers, TriggerQuery::Ignore)->collider, far);
    EXPECT_EQ(world.Raycast(kDown, 100, kAllLayers, TriggerQuery::Collide)->collider, near);
    world.GetCollider(far)->SetEnabled(false);
    // The mask removes near and the flag removes far, so nothing is left to hit.
    EXPECT_FALSE(world.Raycast(kDown, 100, ~pins).has_value());
}

// The box tops lie at 4.5 and 0.5, so the ray meets high at distance 5.5 and low at 9.5.
TEST(PhysicsQueries, RaycastAllIsNearestFirstAndLinecastStopsAtItsEnd) {
    PhysicsWorld world;
    // Created far first, so the order of the answer cannot come from creation order.
    ColliderHandle low = world.CreateCollider(ShapeGeometry::Box({}, {1, 1, 1}), {}, {{0, 0, 0}, {}});
    ColliderHandle high = world.CreateCollider(ShapeGeometry::Box({}, {1, 1, 1}), {}, {{0, 4, 0}, {}});
    auto hits = world.RaycastAll(kDown, 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, high);
    EXPECT_EQ(hits[1].collider, low);

    // The segment ends at y = 2, inside neither box but past the top of high at 4.5.
    EXPECT_EQ(world.Linecast({0, 10, 0}, {0, 2, 0})->collider, high);
    // Ends at y = 5, half a unit above the top of high. The next check uses a segment of zero
    // length, which has no direction and must give no hit.
    EXPECT_FALSE(world.Linecast({0, 10, 0}, {0, 5, 0}).has_value());
    EXPECT_FALSE(world.Linecast({0, 10, 0}, {0, 10, 0}).has_value());
}

TEST(PhysicsQueries, OverlapSphereFindsTouchingShapesOnly) {
    PhysicsWorld world;
    ColliderHandle box = world.CreateCollider(ShapeGeometry::Box({}, {2, 2, 2}), {}, {{0, 0, 0}, {}});
    ColliderHandle capsule =
        world.CreateCollider(ShapeGeometry::Capsule({}, 0.25f, 2, 2), {}, {{3, 0, 0}, {}});
    world.CreateCollider(ShapeGeometry::Sphere({}, 0.5f), {}, {{10, 0, 0}, {}});
    auto found = world.OverlapSphere({1.6f, 0, 0}, 1.2f);
    ASSERT_EQ(found.size(), 2u);
    // The box comes first, which is both the creation order and the order of distance here, so
    // this does not tell the two apart.
    EXPECT_EQ(found[0], box);
    EXPECT_EQ(found[1], capsule);
    EXPECT_TRUE(world.OverlapSphere({1.6f, 0, 0}, 0.5f).empty());
}

// One row of the penetration table. The direction is the way collider A must move to leave B, so
// swapping the two shapes flips its sign, as the sphere_on_box and box_under_sphere rows show.
struct PenetrationCase {
    const char* name;
    ShapeGeometry a;
    Pose poseA;
    ShapeGeometry b;
    Pose poseB;
    bool overlaps;
    Vector3 direction;
    float distance;
};

class PhysicsPenetration : public ::testing::TestWithParam<PenetrationCase> {};

// Checks the answer twice: against the expected numbers, and by applying it to A and asking again.
TEST_P(PhysicsPenetration, SeparatesTheFirstColliderFromTheSecond) {
    const PenetrationCase& c = GetParam();
    PhysicsWorld world;
    ColliderHandle a = world.CreateCollider(c.a, {}, c.poseA);
    ColliderHandle b = world.CreateCollider(c.b, {}, c.poseB);
    auto pen = world.ComputePenetration(a, b);
    ASSERT_EQ(pen.has_value(), c.overlaps);
    if (!c.overlaps) return;
    EXPECT_NEAR(pen->distance, c.distance, 2e-3f);
    EXPECT_NEAR(pen->direction.x, c.direction.x, 2e-3f);
    EXPECT_NEAR(pen->direction.y, c.direction.y, 2e-3f);
    EXPECT_NEAR(pen->direction.z, c.direction.z, 2e-3f);
    // Moving A by the answer leaves the two just touching.
    world.GetCollider(a)->SetLocalPose(
        {c.poseA.position + pen->direction * (pen->distance + 1e-3f), c.poseA.rotation});
    // The extra 1e-3 moves A just past contact: in the spheres row it goes from x = 1.5 to 2.001,
    // while the radii add up to 2. This also catches a depth that is slightly too short yet within
    // the 2e-3 tolerance above.
    EXPECT_FALSE(world.ComputePenetration(a, b).has_value());
}

// The depth is the overlap along the axis that needs the shortest move. Side by side, the boxes
// overlap by 2 - 1.8 = 0.2 in x but by 1.9 in y, so the answer points along x. The crossing
// capsules have axes 0.8 apart and radii adding up to 1, giving 0.2. The turned box has its lowest
// edge at 1.6 - 0.7071 = 0.8929, which is 0.1071 below the top of the other box.
INSTANTIATE_TEST_SUITE_P(Pairs, PhysicsPenetration,
                         ::testing::Values(PenetrationCase{"spheres",
                                                           ShapeGeometry::Sphere({}, 1),
                                                           {{1.5f, 0, 0}, {}},
                                                           ShapeGeometry::Sphere({}, 1),
                                                           {},
                                                           true,
                                                           Vector3::Right(),
                                                           0.5f},
                                           PenetrationCase{"sphere_on_box",
                                                           ShapeGeometry::Sphere({}, 0.5f),
                                                           {{0, 1.25f, 0}, {}},
                                                           ShapeGeometry::Box({}, {2, 2, 2}),
                                                           {},
                                                           true,
                                                           Vector3::Up(),
                                                           0.25f},
                                           PenetrationCase{"box_under_sphere",
                                                           ShapeGeometry::Box({}, {2, 2, 2}),
                                                           {},
                                                           ShapeGeometry::Sphere({}, 0.5f),
                                                           {{0, 1.25f, 0}, {}},
                                                           true,
                                                           Vector3::Down(),
                                                           0.25f},
                                           PenetrationCase{"capsule_lying_on_box",
                                                           ShapeGeometry::Capsule({}, 0.5f, 4, 0),
                                                           {{0, 1.4f, 0}, {}},
                                                           ShapeGeometry::Box({}, {2, 2, 2}),
                                                           {},
                                                           true,
                                                           Vector3::Up(),
                                                           0.1f},
                                           PenetrationCase{"capsules_crossing",
                                                           ShapeGeometry::Capsule({}, 0.5f, 4, 0),
                                                           {{0, 0.8f, 0}, {}},
                                                           ShapeGeometry::Capsule({}, 0.5f, 4, 2),
                                                           {},
                                                           true,
                                                           Vector3::Up(),
                                                           0.2f},
                                           PenetrationCase{"boxes_side_by_side",
                                                           ShapeGeometry::Box({}, {2, 2, 2}),
                                                           {{1.8f, 0.1f, 0}, {}},
                                                           ShapeGeometry::Box({}, {2, 2, 2}),
                                                           {},
                                                           true,
                                                           Vector3::Right(),
                                                           0.2f},
                                           PenetrationCase{"box_turned_on_box",
                                                           ShapeGeometry::Box({}, {1, 1, 1}),
                                                           {{0, 1.6f, 0}, Quaternion::Euler(0, 0, 45)},
                                                           ShapeGeometry::Box({}, {2, 2, 2}),
                                                           {},
                                                           true,
                                                           Vector3::Up(),
                                                           0.5f * std::sqrt(2.0f) - 0.6f},
                                           PenetrationCase{"apart",
                                                           ShapeGeometry::Sphere({}, 1),
                                                           {{3, 0, 0}, {}},
                                                           ShapeGeometry::Box({}, {2, 2, 2}),
                                                           {},
                                                           false,
                                                           {},
                                                           0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
