/*
 * Places a camera that looks straight down over a box, and hides and shows the ropes through its
 * culling mask. Each test acts on levelCamera and reads the result from the camera component on
 * the same object, with no frame run in between.
 */
#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/field/BoardLayers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GameCamera : public pr::test::EngineFixture {
protected:
    void SetUp() override {
        // Comes first because the rope mask is found by the layer names "Pins" and "Ropes".
        BoardLayers::Define();
        pr::GameObject& object = pr::GameObject::Create("camera");
        object.GetTransform().SetEulerAngles({90, 0, 0});
        camera = &object.AddComponent<pr::CameraComponent>();
        camera->GetCamera().SetFieldOfView(60);
        // A portrait screen of aspect 0.5.
        camera->GetCamera().SetScreenSize(500, 1000);
        levelCamera =
            &object.AddComponent<GameCameraComponent>(pr::Ref<pr::CameraComponent>(camera), pr::Bounds());
    }

    pr::CameraComponent* camera = nullptr;
    GameCameraComponent* levelCamera = nullptr;
};

TEST_F(GameCamera, FocusStandsHighEnoughForTheSideThatNeedsMore) {
    pr::Bounds box;
    box.center = {1, 0.5f, -2};
    box.extents = {2, 0, 3};
    levelCamera->Focus(box);
    // The width needs 2 / tan(15 degrees) = 7.46 above the box, the depth 3 / tan(30 degrees) = 5.20.
    pr::Vector3 position = camera->GetTransform().Position();
    // The width decides, as 7.46 is more than 5.20. Measured from the box at 0.5, the camera
    // stands at about 7.96.
    EXPECT_NEAR(position.y - 0.5f, 2 / std::tan(15 * pr::Mathf::Deg2Rad), 1e-3f);
    EXPECT_FLOAT_EQ(position.x, 1);
    EXPECT_FLOAT_EQ(position.z, -2);
    EXPECT_EQ(camera->GetTransform().EulerAngles(), pr::Vector3(90, 0, 0)) << "its rotation is left alone";
}

TEST_F(GameCamera, HidingTheRopesKeepsEveryOtherLayer) {
    uint32_t ropes = pr::Layers::GetMask({"Pins", "Ropes"});
    ASSERT_EQ(levelCamera->RopesMask(), ropes);
    // With an empty mask the checks below would pass without anything being hidden.
    ASSERT_NE(ropes, 0u);
    camera->GetCamera().SetCullingMask(0x0000000Fu | ropes);
    levelCamera->RenderGameRopes(false);
    EXPECT_EQ(camera->GetCamera().CullingMask(), 0x0000000Fu);
    levelCamera->RenderGameRopes(true);
    EXPECT_EQ(camera->GetCamera().CullingMask(), 0x0000000Fu | ropes);
}

} // namespace
