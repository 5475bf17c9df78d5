/*
 * Registers the program's first scene and fills it when the callback runs. Filling tries the first
 * level: settings, board meshes, level template, then the built objects, stopping at the first
 * refusal. A refusal drops to a plain backdrop with its own camera, so the scene still has
 * something to show without a usable level.
 */
#include "app/AppScenes.h"

#include "app/FirstLevelStart.h"
#include "gameplay/builder/LevelBuilder.h"
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <string>
#include <utility>

namespace pr {

namespace {
// Without a level the scene is the backdrop seen by a camera looking straight down.
constexpr float kCameraHeight = 5;
constexpr float kFieldOfView = 60;
const Color kSky = Color::FromBytes(46, 58, 110);

void BuildBackdrop() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.GetTransform().SetPosition({0, kCameraHeight, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    auto& view = camera.AddComponent<CameraComponent>();
    view.SetFieldOfView(kFieldOfView);
    view.SetBackgroundColor(kSky);
    GameObject::Create("Background")
        .AddComponent<MeshRendererComponent>(std::string(BoardMeshes::MeadowBackground));
}

/// The first level, built and started like a level of the game; nothing when the configuration
/// or the level is refused (the reasons are in the log).
bool BuildFirstLevel(const Resources& resources) {
    auto settings = ColorSchemesSettingsReader::Load(resources);
    if (!settings) return false;
    // The meshes come from the same figure list as the catalog below, so both know the same
    // figures.
    BoardMeshes::Register(settings.Value->GameElementsFigures);
    auto level = LevelTemplateFile::Load(resources, AppScenes::kFirstLevel,
                                         FigureCatalog(settings.Value->GameElementsFigures));
    if (!level) return false;
    LevelBuilder::Options options;
    options.LevelName = AppScenes::kFirstLevel;
    BuiltLevel built = LevelBuilder::Build(*level.Value, *settings.Value, std::move(options));
    // A refused build shows as an empty Root. The pointer is taken before built is moved into the
    // component below.
    GameObject* root = built.Root.Get();
    if (!root) return false;
    root->AddComponent<FirstLevelStart>(std::move(built));
    return true;
}

void BuildGameScene(const std::filesystem::path& configRoot) {
    if (BuildFirstLevel(Resources(configRoot))) return;
    Log::Error("The first level cannot be shown; the scene shows only its backdrop");
    // The failure may have come before or after the figures' meshes were registered; registering
    // an empty list here covers both, ahead of the backdrop, which names a board mesh.
    BoardMeshes::Register({});
    BuildBackdrop();
}
} // namespace

void AppScenes::Register(SceneManager& scenes, std::filesystem::path configRoot) {
    // The callback owns the path, so it does not depend on the caller's argument staying alive.
    scenes.RegisterScene(kFirstScene,
                         [configRoot = std::move(configRoot)](Scene&) { BuildGameScene(configRoot); });
}

} // namespace pr
