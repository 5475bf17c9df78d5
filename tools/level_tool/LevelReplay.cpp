#include "tools/level_tool/LevelReplay.h"

#include "foundation/messages/LevelMessages.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/autoplay/PlayableGameScene.h"
#include "gameplay/autoplay/SolutionPlayer.h"
#include "gameplay/loader/LevelLoader.h"
#include "gameplay/scene/GameSceneManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Resources.h"
#include "platform/loop/FrameTiming.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <utility>

namespace {

constexpr const char* kReplayScene = "Replay";
/// Generous over the loader's own bound, which ends every load first.
constexpr double kLoadSeconds = LevelLoader::TemplateLoadBoundMilliseconds / 1000.0 + 1;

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

} // namespace

LevelReplay::LevelReplay() {
    _engine.Scenes().RegisterScene(kReplayScene, [](pr::Scene&) {});
    _engine.Scenes().LoadSceneAdditive(kReplayScene);
    _engine.Hooks().Add(pr::FrameHook::InputPoll, [this] { _pointer.Poll(); });
}

LevelReplay::~LevelReplay() { _engine.Shutdown(); }

SolutionOutcome LevelReplay::Play(const std::filesystem::path& file,
                                  const ColorSchemesSettings& colorSchemes) {
    LevelReplay replay;
    std::string error;
    if (!replay.Load(file, colorSchemes, error)) return Stuck(error);
    return replay.PlayLoaded();
}

bool LevelReplay::RunUntil(const std::function<bool()>& condition, double seconds) {
    const int64_t until = _engine.TimeNow().gameUnits + pr::FrameTiming::FromSeconds(seconds);
    while (!condition()) {
        if (_engine.TimeNow().gameUnits >= until) return false;
        _engine.RunFrame();
    }
    return true;
}

LevelManager* LevelReplay::Load(const std::filesystem::path& file, const ColorSchemesSettings& colorSchemes,
                                std::string& error) {
    if (_scene) {
        error = "a replay loads one level";
        return nullptr;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    auto store = pr::AssetStore::Create(pr::Resources(folder));
    auto sets = std::make_shared<LevelsSettings>();
    sets->MainLevels.push_back({store->Reference(file.filename().string())});
    PlayableGameScene::Parts parts;
    parts.store = store;
    parts.levelsSettings = sets;
    parts.colorSchemes = colorSchemes;
    parts.savedLevelNumber = [] { return 1; };
    parts.screenSize = [] { return ScreenSize; };
    _scene = &PlayableGameScene::Create(_engine, _pointer, std::move(parts));

    GameSceneManager& scene = *_scene;
    if (!RunUntil([&scene] { return scene.GetLevelLoader() != nullptr; }, kLoadSeconds)) {
        error = "the game scene did not start";
        return nullptr;
    }
    MessageRequestGameLevelLoad request;
    request.LevelNumber = 1;
    MessageExt::DispatchMessage(request);
    LevelLoader& loader = *scene.GetLevelLoader();
    RunUntil([&loader] { return loader.CurrentLevel() != nullptr; }, kLoadSeconds);
    _level = pr::Ref<LevelManager>(loader.CurrentLevel());
    if (!_level || !Template()) {
        error = "the game could not load the level (see the log)";
        _level.Reset();
    }
    return _level.Get();
}

const LevelTemplate* LevelReplay::Template() const {
    const LevelLoader* loader = _scene ? _scene->GetLevelLoader() : nullptr;
    return loader ? loader->CurrentTemplate() : nullptr;
}

SolutionOutcome LevelReplay::PlayLoaded() {
    const LevelTemplate* levelTemplate = Template();
    if (!_level || !levelTemplate) return Stuck("no level is loaded");
    auto& player = pr::GameObject::Create("SolutionPlayer").AddComponent<SolutionPlayer>(_pointer);
    player.Play(_level, *levelTemplate);
    if (!RunUntil([&player] { return !player.IsPlaying(); },
                  PlayBoundSeconds(levelTemplate->Solution.size())))
        return Stuck("the solution player did not finish within its bounds");
    return *player.Outcome();
}
