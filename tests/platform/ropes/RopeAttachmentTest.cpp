/*
 * Checks how ropes are held to colliders by static and dynamic ties. The tests build a RopeScene,
 * tie particle 0 of a rope to a pin, step the solver, and read back either the particle's position
 * or the body's velocity. Handles are followed through disabling, re-enabling and the destruction
 * of the rope, and refused ties must come back as invalid handles.
 */
#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

using test::RopeScene;
constexpr float kR = RopeScene::kRadius;

TEST(RopeAttachment, StaticTieFollowsThePinAndLetsGoWhileDisabled) {
    RopeScene scene;
    // Without a floor the released end has room to drop below y = 1, which the test uses as proof
    // that the tie let go.
    scene.solver.SetFloor(false);
    auto pin = scene.AddPin({0, 1, 0});
    RopeHandle rope = scene.AddRope({{0, 1, 0}, {1, 1, 0}});
    AttachmentHandle tie = scene.solver.Attach(rope, 0, pin.solverCollider, AttachmentType::Static);
    scene.Step(10);
    EXPECT_NEAR(Vector3::Distance(scene.ParticlePosition(rope, 0), {0, 1, 0}), 0, 1e-5f);

    scene.world.Body(pin.body)->MovePosition({0.5f, 1.5f, 0});
    scene.Step();
    EXPECT_NEAR(Vector3::Distance(scene.ParticlePosition(rope, 0), {0.5f, 1.5f, 0}), 0, 1e-5f);

    scene.solver.SetAttachmentEnabled(tie, false);
    EXPECT_FALSE(scene.solver.IsAttachmentEnabled(tie));
    scene.Step(20);
    EXPECT_LT(scene.ParticlePosition(rope, 0).y, 1.0f) << "a free end falls";

    // Enabled again, it holds the end where it is now, relative to the pin.
    Vector3 offset = scene.ParticlePosition(rope, 0) - Vector3{0.5f, 1.5f, 0};
    // Enabling records a new offset. The end has dropped below y = 1 while the pin is at 1.5, so
    // the offset is more than 0.5 downwards; a tie that kept its first offset of zero would snap
    // the end back to the pin.
    scene.solver.SetAttachmentEnabled(tie, true);
    scene.Step();
    scene.world.Body(pin.body)->MovePosition({1, 1.5f, 0});
    scene.Step();
    EXPECT_NEAR(Vector3::Distance(scene.ParticlePosition(rope, 0), Vector3{1, 1.5f, 0} + offset), 0, 1e-4f);
}

TEST(RopeAttachment, DestroyingARopeTakesItsTiesAlong) {
    RopeScene scene;
    auto pin = scene.AddPin({0, 0, 0});
    RopeHandle rope = scene.AddRope({{0, kR, 0}, {1, kR, 0}});
    AttachmentHandle tie = scene.solver.Attach(rope, 0, pin.solverCollider, AttachmentType::Static);
    scene.solver.DestroyRope(rope);
    EXPECT_FALSE(scene.solver.IsAlive(rope));
    EXPECT_FALSE(scene.solver.IsAttachmentEnabled(tie));
    EXPECT_TRUE(scene.solver.RopeParticles(rope).empty());
    scene.Step(); // nothing refers to the freed particles any more
    RopeHandle next = scene.AddRope({{0, kR, 0}, {1, kR, 0}});
    // The old handle must not match a later rope, even one laid along the same path.
    EXPECT_FALSE(next == rope);
}

// One row of the pull test; `pulled` selects which of the two velocity checks applies.
struct PullCase {
    const char* name;
    AttachmentType type;
    bool kinematicForParticles;
    bool pulled;
};

class RopeAttachmentPull : public ::testing::TestWithParam<PullCase> {};

// A rope hanging from a free-floating body pulls it down, unless the body ignores particles or
// the tie is static (the rope is then carried, not felt).
TEST_P(RopeAttachmentPull, HangingRopePullsADynamicBody) {
    const PullCase& c = GetParam();
    RopeScene scene;
    scene.solver.SetFloor(false);
    auto pin = scene.AddPin({0, 2, 0}, false);
    scene.solver.SetKinematicForParticles(pin.wrapper, c.kinematicForParticles);
    RopeHandle rope = scene.AddRope({{0, 2, 0}, {0, 1, 0}});
    scene.solver.Attach(rope, 0, pin.solverCollider, c.type);
    scene.Step(10);
    // The unpulled cases compare with exactly zero, so nothing but the rope may move this body,
    // gravity included.
    float fall = scene.world.Body(pin.body)->Velocity().y;
    if (c.pulled)
        EXPECT_LT(fall, -0.01f);
    else
        EXPECT_EQ(fall, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RopeAttachmentPull,
                         ::testing::Values(PullCase{"dynamic", AttachmentType::Dynamic, false, true},
                                           PullCase{"body_ignores_particles", AttachmentType::Dynamic, true,
                                                    false},
                                           PullCase{"static_tie", AttachmentType::Static, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RopeAttachment, BadTiesAreRefusedWithAnInvalidHandle) {
    RopeScene scene;
    auto pin = scene.AddPin({0, 0, 0});
    RopeHandle rope = scene.AddRope({{0, kR, 0}, {1, kR, 0}});
    int count = static_cast<int>(scene.solver.RopeParticles(rope).size());
    // Valid indices end at count - 1, so `count` is the first one past the end.
    EXPECT_FALSE(scene.solver.Attach(rope, count, pin.solverCollider, AttachmentType::Static).IsValid());
    EXPECT_FALSE(scene.solver.Attach(rope, 0, 99, AttachmentType::Static).IsValid());
    EXPECT_FALSE(scene.solver.Attach(RopeHandle{}, 0, pin.solverCollider, AttachmentType::Static).IsValid());
    // Negative indices count from the end: -1 is the last particle and -count is the first, so
    // this tie is accepted.
    EXPECT_TRUE(scene.solver.Attach(rope, -count, pin.solverCollider, AttachmentType::Static).IsValid());
}

} // namespace
} // namespace pr
