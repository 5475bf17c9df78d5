/*
 * Tears ropes held between two pins, once by a direct call and once by overstretching, and checks
 * the pieces that remain. Both tests attach the rope's ends to the pins and let it settle for five
 * steps before they load it, so that what follows comes from the tear or the pull and not from the
 * setup.
 */
#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

using test::RopeScene;
constexpr float kR = RopeScene::kRadius;

TEST(RopeTear, TearingAMiddleElementLeavesTwoPiecesThatPartWays) {
    RopeScene scene;
    auto left = scene.AddPin({-0.5f, 0, 0}), right = scene.AddPin({0.5f, 0, 0});
    RopeHandle rope = scene.AddRope({{-0.5f, kR, 0}, {0.5f, kR, 0}});
    scene.solver.Attach(rope, 0, left.solverCollider, AttachmentType::Static);
    scene.solver.Attach(rope, -1, right.solverCollider, AttachmentType::Static);
    scene.Step(5);
    auto elements = scene.solver.RopeElements(rope);
    const int count = static_cast<int>(elements.size());
    // Copied before the tear, because the element leaves the rope's list while its two particles
    // are still needed to measure the gap.
    const StructuralElement cut = elements[static_cast<std::size_t>(count / 2)];

    ASSERT_TRUE(scene.solver.TearElement(rope, count / 2));
    EXPECT_EQ(static_cast<int>(scene.solver.RopeElements(rope).size()), count - 1);
    EXPECT_EQ(scene.solver.PieceCount(rope), 2);
    // An index past the end of the list is refused with false.
    EXPECT_FALSE(scene.solver.TearElement(rope, count + 5));

    // The pins pull the two halves apart; nothing holds the cut ends together any more.
    for (int i = 1; i <= 20; ++i) {
        scene.world.Body(left.body)->MovePosition({-0.5f - 0.05f * i, 0, 0});
        scene.world.Body(right.body)->MovePosition({0.5f + 0.05f * i, 0, 0});
        scene.Step();
    }
    float gap = Vector3::Distance(scene.solver.Position(cut.particle1).XYZ(),
                                  scene.solver.Position(cut.particle2).XYZ());
    // Each pin moves 20 * 0.05 = 1, so they end 3 apart. Two unstretched halves of about 0.5 cover
    // 1 of that and leave a gap near 2.
    EXPECT_GT(gap, 1.5f);
    EXPECT_LT(scene.solver.RopeLength(rope), scene.solver.RopeRestLength(rope) * 1.2f)
        << "the pieces are not stretched";
}

// The rope is built from a RopeDesc here, since AddRope offers no way to set tearResistance.
TEST(RopeTear, ElementPastItsResistanceTearsOnItsOwn) {
    RopeScene scene;
    auto left = scene.AddPin({-0.5f, 0, 0}), right = scene.AddPin({0.5f, 0, 0});
    RopeDesc desc;
    desc.path = {{-0.5f, kR, 0}, {0.5f, kR, 0}};
    desc.radius = desc.spacing = kR;
    desc.tearResistance = 1.5f;
    RopeHandle rope = scene.solver.CreateRope(desc);
    scene.solver.Attach(rope, 0, left.solverCollider, AttachmentType::Static);
    scene.solver.Attach(rope, -1, right.solverCollider, AttachmentType::Static);
    std::vector<std::pair<RopeHandle, int>> torn;
    scene.solver.ElementTorn().Connect(
        [&](const IRopeSolver&, RopeHandle r, int e) { torn.emplace_back(r, e); });
    scene.Step(5);
    EXPECT_TRUE(torn.empty());
    // The pins go from 1 to 3.5 apart in a single step, far more than a limit of 1.5 allows a rope
    // of length 1.
    scene.world.Body(right.body)->MovePosition({3, 0, 0});
    scene.Step(3);
    // A snapped rope recoils for a few steps, and an element still over the limit may go too.
    ASSERT_FALSE(torn.empty());
    for (const auto& t : torn)
        EXPECT_EQ(t.first, rope);
    // Each tear in an open rope adds one piece, so two tears would leave three.
    EXPECT_EQ(scene.solver.PieceCount(rope), 1 + static_cast<int>(torn.size()));
}

} // namespace
} // namespace pr
