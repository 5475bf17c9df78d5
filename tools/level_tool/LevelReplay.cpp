#include "tools/level_tool/LevelReplay.h"

#include "foundation/messages/LevelMessages.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/autoplay/PlayableGameScene.h"
#include "gameplay/autoplay/SolutionPlayer.h"
#include "gameplay/loader/LevelLoader.h"
#include "gameplay/scene/GameSceneManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Resources.h"
#include "platform/input/PointerInput.h"
#include "platform/loop/Engine.h"
#include "platform/loop/FrameTiming.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr const char* kReplayScene = "Replay";
/// The size a camera assumes without a render system, so drags are measured as on the phone.
constexpr pr::Vector2 kScreenSize{540, 960};
/// Generous over the loader's own bound, which ends every load first.
constexpr double kLoadSeconds = LevelLoader::TemplateLoadBoundMilliseconds / 1000.0 + 1;

/// Frames until `condition` holds; false when `seconds` of game time pass first.
bool RunUntil(pr::Engine& engine, const std::function<bool()>& condition, double seconds) {
    const int64_t until = engine.TimeNow().gameUnits + pr::FrameTiming::FromSeconds(seconds);
    while (!condition()) {
        if (engine.TimeNow().gameUnits >= until) return false;
        engine.RunFrame();
    }
    return true;
}

/// The longest a solution can take: every wait of every move at its bound, and the outcome's.
double PlayBoundSeconds(size_t moves) {
    const SolutionPlayer::Bounds bounds;
    // A second for the drag itself, which takes a fixed number of frames.
    const double perMove =
        2 * bounds.Lift + 1 + bounds.Lead + bounds.Drop + bounds.Settle + SolutionPlayer::LeaveSeconds;
    return bounds.Settle + bounds.Outcome + static_cast<double>(moves) * perMove;
}

SolutionOutcome Stuck(std::string detail) {
    SolutionOutcome outcome;
    outcome.Detail = std::move(detail);
    return outcome;
}

SolutionOutcome PlayOnEngine(pr::Engine& engine, pr::PointerInput& pointer, const std::filesystem::path& file,
                             const ColorSchemesSettings& colorSchemes) {
    engine.Hooks().Add(pr::FrameHook::InputPoll, [&pointer] { pointer.Poll(); });
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    auto store = pr::AssetStore::Create(pr::Resources(folder));
    auto sets = std::make_shared<LevelsSettings>();
    sets->MainLevels.push_back({store->Reference(file.filename().string())});
    PlayableGameScene::Parts parts;
    parts.store = store;
    parts.levelsSettings = sets;
    parts.colorSchemes = colorSchemes;
    parts.savedLevelNumber = [] { return 1; };
    parts.screenSize = [] { return kScreenSize; };
    GameSceneManager& scene = PlayableGameScene::Create(engine, pointer, std::move(parts));

    if (!RunUntil(
            engine, [&scene] { return scene.GetLevelLoader() != nullptr; }, kLoadSeconds))
        return Stuck("the game scene did not start");
    MessageRequestGameLevelLoad request;
    request.LevelNumber = 1;
    MessageExt::DispatchMessage(request);
    LevelLoader& loader = *scene.GetLevelLoader();
    RunUntil(
        engine, [&loader] { return loader.CurrentLevel() != nullptr; }, kLoadSeconds);
    LevelManager* level = loader.CurrentLevel();
    const LevelTemplate* levelTemplate = loader.CurrentTemplate();
    if (!level || !levelTemplate) return Stuck("the game could not load the level (see the log)");

    auto& player = pr::GameObject::Create("SolutionPlayer").AddComponent<SolutionPlayer>(pointer);
    player.Play(pr::Ref<LevelManager>(*level), *levelTemplate);
    if (!RunUntil(
            engine, [&player] { return !player.IsPlaying(); },
            PlayBoundSeconds(levelTemplate->Solution.size())))
        return Stuck("the solution player did not finish within its bounds");
    return *player.Outcome();
}

} // namespace

SolutionOutcome LevelReplay::Play(const std::filesystem::path& file,
                                  const ColorSchemesSettings& colorSchemes) {
    // Declared first: the level's input and the player hold it until the engine shuts down.
    pr::PointerInput pointer;
    pr::ManualClock clock;
    pr::ManualPacer pacer(clock);
    pr::Engine engine(clock, pacer);
    engine.Scenes().RegisterScene(kReplayScene, [](pr::Scene&) {});
    engine.Scenes().LoadSceneAdditive(kReplayScene);
    SolutionOutcome outcome = PlayOnEngine(engine, pointer, file, colorSchemes);
    engine.Shutdown();
    return outcome;
}
