/*
 * Checks BackgroundMover over time: adding it puts the background at its parent's origin at once,
 * and within 0.4 seconds it has slid back to the local position it had before and removed its own
 * component.
 */
#include "gameplay/background/BackgroundMover.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class BackgroundMoving : public pr::test::EngineFixture {};

TEST_F(BackgroundMoving, SlidesFromTheLevelsOriginToItsPlaceThenRemovesItself) {
    pr::GameObject& level = pr::GameObject::Create("level");
    // Off the world origin, so a slide measured in world space would fail the checks on local
    // positions.
    level.GetTransform().SetPosition({5, 0, 5});
    pr::GameObject& background = pr::GameObject::Create("background", &level.GetTransform());
    background.GetTransform().SetLocalPosition({2, -0.05f, 3});
    background.AddComponent<BackgroundMover>();
    EXPECT_EQ(background.GetTransform().LocalPosition(), pr::Vector3::Zero());

    RunSeconds(0.15);
    pr::Vector3 halfway = background.GetTransform().LocalPosition();
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 1.5f);
    RunSeconds(0.25);
    EXPECT_EQ(background.GetTransform().LocalPosition(), pr::Vector3(2, -0.05f, 3));
    EXPECT_EQ(background.GetComponent<BackgroundMover>(), nullptr);
}

} // namespace
