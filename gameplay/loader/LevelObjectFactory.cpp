/*
 * Builds a level object in two stages: `LevelBuilder` makes the board, then the input, the
 * boosters and the level controller are added to its root. The controller comes last because its
 * parts refer to the components and board pieces made before it. A failed build is logged and
 * answered with null, which `LevelLoader` treats as a failed load.
 */
#include "gameplay/loader/LevelObjectFactory.h"

#include "foundation/utilities/log/QDLog.h"
#include "gameplay/boosters/BoosterTemplates.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/builder/LevelBuilder.h"
#include "gameplay/input/SimpleInputManager.h"
#include "gameplay/boosters/BoostersManagerLink.h"
#include "gameplay/level/GameFieldManagerLink.h"
#include "gameplay/level/LevelManager.h"
#include "platform/scene/GameObject.h"

#include <exception>
#include <memory>

// `_figures` is made from the member, as the parameter has been moved from by then, so
// `_colorSchemes` must stay declared first. `pointer` is held by reference and has to outlive the
// factory.
LevelObjectFactory::LevelObjectFactory(ColorSchemesSettings colorSchemes, const pr::PointerInput& pointer,
                                       std::function<pr::Vector2()> screenSize)
    : _colorSchemes(std::move(colorSchemes)), _figures(_colorSchemes.GameElementsFigures), _pointer(pointer),
      _screenSize(std::move(screenSize)) {}

pr::GameObject* LevelObjectFactory::CreateLevelObject(const LevelTemplate& levelTemplate,
                                                      std::string_view levelName) {
    LevelBuilder::Options options;
    options.LevelName = std::string(levelName);
    BuiltLevel built;
    // A build that throws costs one level, not the game: the exception ends here as a logged null.
    try {
        built = LevelBuilder::Build(levelTemplate, _colorSchemes, std::move(options));
    } catch (const std::exception& error) {
        QDLog::LogErrorFormat("LevelObjectFactory: the board of \"{}\" could not be built: {}", levelName,
                              error.what());
        return nullptr;
    }
    pr::GameObject* root = built.Root.Get();
    // A root without a field is of no use to the controller, so it is destroyed rather than left
    // in the scene.
    if (!root || !built.Field) {
        QDLog::LogErrorFormat("LevelObjectFactory: the board of \"{}\" has no field", levelName);
        if (root) root->Destroy();
        return nullptr;
    }
    auto& input = root->AddComponent<SimpleInputManager>(_pointer, _screenSize);
    auto& boosters = root->AddComponent<BoostersManager>(
        BoostersManager::Parts{std::string(BoosterTemplates::Scissors), std::string(BoosterTemplates::Fan)});
    LevelManager::Parts parts;
    parts.time = levelTemplate.Time;
    parts.levelCamera = built.Camera;
    parts.inputManager = pr::Ref<SimpleInputManager>(input);
    parts.gameFieldManager = std::make_unique<GameFieldManagerLink>(built.Field);
    parts.colorSchemesManager = built.ColorSchemes;
    parts.boostersManager = std::make_unique<BoostersManagerLink>(pr::Ref<BoostersManager>(boosters));
    root->AddComponent<LevelManager>(std::move(parts));
    return root;
}
