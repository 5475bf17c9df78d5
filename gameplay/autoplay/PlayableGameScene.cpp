/*
 * Assembles the game scene: it hooks the asset store into the frame, registers templates and
 * meshes, fills the settings and starts the scene component. Most of parts is moved from on the
 * way, so the order of the steps matters.
 */
#include "gameplay/autoplay/PlayableGameScene.h"

#include "gameplay/boosters/BoosterTemplates.h"
#include "gameplay/loader/LevelObjectFactory.h"
#include "gameplay/scene/GameSceneManager.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/assets/AssetStore.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"

#include <utility>

GameSceneManager& PlayableGameScene::Create(pr::Engine& engine, const pr::PointerInput& pointer,
                                            Parts parts) {
    // Loads complete only in a pump, so the store joins the frame before anything asks for one.
    engine.Hooks().Add(pr::FrameHook::InputPoll, [store = parts.store] { store->Pump(); });
    BoosterTemplates::Register(engine.Scenes().Templates());
    // Has to run before colorSchemes is moved into the level object factory below.
    BoardMeshes::Register(parts.colorSchemes.GameElementsFigures);
    GameSceneManager::Settings settings;
    settings.levelsSettings = std::move(parts.levelsSettings);
    settings.remoteConfigLevelsData = std::move(parts.remoteConfigLevelsData);
    settings.levelObjects = std::make_unique<LevelObjectFactory>(std::move(parts.colorSchemes), pointer,
                                                                 std::move(parts.screenSize));
    settings.savedLevelNumber = std::move(parts.savedLevelNumber);
    auto& scene = pr::GameObject::Create("GameScene").AddComponent<GameSceneManager>(std::move(settings));
    // Nothing here waits for what Initialize returns, so callers should not take the returned
    // scene as fully initialized.
    pr::Forget(scene.Initialize(std::move(parts.winEffect)));
    return scene;
}
