#include "app/AppScenes.h"

#include "gameplay/view/BackgroundRenderer.h"
#include "platform/math/Color.h"
#include "platform/render/CameraComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace pr {

namespace {
// The level camera looks straight down from above the board's middle.
constexpr float kCameraHeight = 12;
constexpr float kFieldOfView = 60;
const Color kSky = Color::FromBytes(46, 58, 110);
const Color kBackdropNear = Color::FromBytes(58, 78, 150);
const Color kBackdropFar = Color::FromBytes(120, 160, 220);

void BuildGameScene(Scene&) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.GetTransform().SetPosition({0, kCameraHeight, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    auto& view = camera.AddComponent<CameraComponent>();
    view.SetFieldOfView(kFieldOfView);
    view.SetBackgroundColor(kSky);

    // Larger than the view at any window shape, so its edges never show.
    GameObject& backdrop = GameObject::Create("Background");
    backdrop.GetTransform().SetPosition({0, -1, 0});
    backdrop.AddComponent<BackgroundRenderer>(Vector2{40, 30}, kBackdropNear, kBackdropFar);
}
} // namespace

void AppScenes::Register(SceneManager& scenes) {
    // The level itself arrives with the game's level building; until then the scene is its backdrop.
    scenes.RegisterScene(kFirstScene, BuildGameScene);
}

} // namespace pr
