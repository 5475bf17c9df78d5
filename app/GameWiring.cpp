/*
 * Puts the game together around an engine and a display. `Start` takes the steps in the order they
 * depend on each other: the preference store, the economy on that store, the level data, the
 * scene, the level flow, the interface that reads the flow's level number, and last the autoplay
 * when it is asked for. A failed economy or an unknown level set ends the start with an exit code,
 * while unreadable level data leaves the backdrop and returns none. Several callbacks built here
 * keep pointers to this object or its members, which is why it has to outlive the engine's
 * objects.
 */
#include "app/GameWiring.h"

#include "app/DevInLevelEconomy.h"
#include "app/DevLevelFlow.h"
#include "app/LevelAutoplay.h"
#include "economy/app/EconomicsApp.h"
#include "economy/app/EconomicsAppLayout.h"
#include "economy/app/EconomicsConfigReader.h"
#include "economy/app/PlainClassBootstrapEconomics.h"
#include "economy/progress/ProgressLevelService.h"
#include "economy/remoteconfig/RemoteConfigController.h"
#include "foundation/app/App.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/ui/InterfaceLayout.h"
#include "foundation/ui/UI.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIScreen.h"
#include "foundation/ui/widgets/MessagePopupLayout.h"
#include "foundation/ui/widgets/UIMessagePopup.h"
#include "gameplay/autoplay/PlayableGameScene.h"
#include "gameplay/autoplay/SolutionPlayer.h"
#include "gameplay/boosters/BoosterId.h"
#include "gameplay/hud/GameScreenLayout.h"
#include "gameplay/hud/GameScreenSprites.h"
#include "gameplay/hud/UIGameScreen.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/DataErrorLog.h"
#include "gameplay/loader/LevelNumbers.h"
#include "gameplay/loader/LevelSetsFile.h"
#include "gameplay/view/BoardMeshes.h"
#include "meta/rewards/Confetti.h"
#include "meta/rewards/ConfettiLayout.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Resources.h"
#include "platform/clients/haptics/HapticsClient.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/UserDataFolder.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIBuilder.h"

#include <fmt/format.h>

#include <iostream>
#include <string>

namespace {

// Without a level the scene is the backdrop seen by a camera looking straight down.
constexpr float kCameraHeight = 5;
constexpr float kFieldOfView = 60;
const pr::Color kSky = pr::Color::FromBytes(46, 58, 110);

// Stands in for the whole game scene when the level data cannot be read. The board meshes are
// registered first because the background's renderer refers to its mesh by name. The camera sits 5
// units above the origin and is pitched by 90 degrees, so it faces straight down.
void BuildBackdrop() {
    BoardMeshes::Register({});
    pr::GameObject& camera = pr::GameObject::Create("Main Camera");
    camera.GetTransform().SetPosition({0, kCameraHeight, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    auto& view = camera.AddComponent<pr::CameraComponent>();
    view.SetFieldOfView(kFieldOfView);
    view.SetBackgroundColor(kSky);
    pr::GameObject::Create("Background")
        .AddComponent<pr::MeshRendererComponent>(std::string(BoardMeshes::MeadowBackground));
}

// Joins the ids for the error message: ids "a" and "b" give "a, b", and no sets give an empty
// text.
std::string KnownSetNames(const LevelSets& sets) {
    std::string names;
    for (const RemoteConfigLevelsData& named : sets.RemoteConfigLevelsData)
        names += (names.empty() ? "" : ", ") + named.ConfigID;
    return names;
}

/// The id `BuildMessagePopup` gives its popup.
constexpr const char* MessagePopupId = "MessagePopup";

/// Levels from `startLevel` to the last of the set, every tutorial and main level once; at least one.
int LevelsToTheEnd(const LevelsSettings& set, int startLevel) {
    // With 2 tutorial and 10 main levels the last is 12, so a start at level 4 gives 12 - 4 + 1 =
    // 9 levels. A start at level 20 would give -7, which is raised to 1.
    const int last = static_cast<int>(set.TutorialLevels.size() + set.MainLevels.size());
    return std::max(1, last - startLevel + 1);
}

} // namespace

GameWiring::GameWiring(pr::Engine& engine, pr::AppDisplay& display, const pr::IClock& clock)
    : _engine(engine), _display(display), _calendar(clock) {}

GameWiring::~GameWiring() = default;

// The first call decides the store. Later calls return the same one and ignore their folder, so
// references and pointers taken from it stay valid as long as this object.
pr::IPreferenceStore& GameWiring::OpenPreferences(const std::filesystem::path& dataFolder) {
    if (_preferences) return *_preferences;
    if (pr::UserDataFolder::EnsureExists(dataFolder)) {
        auto store =
            std::make_unique<pr::SqlitePreferenceStore>(pr::SqlitePreferenceStore::FileIn(dataFolder));
        // Having the folder is not enough: the store itself says whether it is persistent. It is
        // asked before the move, which leaves `store` null.
        _isProgressSaved = store->IsPersistent();
        _preferences = std::move(store);
    } else {
        pr::Log::Warning("The progress is kept in memory for this run only");
        _isProgressSaved = false;
        _preferences = std::make_unique<pr::MemoryPreferenceStore>();
    }
    return *_preferences;
}

// Neither failure stops the run: a missing text and a refused one are both logged and answered
// with a default-constructed config. Only a refusal has a list of errors to log as well.
EconomicsConfig GameWiring::ReadEconomicsConfig(const pr::Resources& resources) {
    auto text = resources.LoadText(EconomicsConfigReader::AssetPath);
    if (!text) {
        pr::Log::Error(fmt::format("{}; the economy runs on its built-in defaults", text.error));
        return {};
    }
    auto config = EconomicsConfigReader::Read(*text.text);
    if (!config) {
        DataErrorLog::LogRefusal(config.Errors);
        pr::Log::Error(fmt::format("{} is refused; the economy runs on its built-in defaults",
                                   EconomicsConfigReader::AssetPath));
        return {};
    }
    return std::move(*config.Value);
}

// Needs `OpenPreferences` to have run, because the scene builder captures the raw pointer of the
// store. The order inside matters too: config and haptics exist before the builder that captures
// them, the scene is loaded before its `EconomicsApp` is looked up, and the remote config
// controller is made only after a successful `Setup`.
bool GameWiring::StartEconomy(const pr::Resources& resources, const Options& options) {
    // The builder stays registered: it holds what it needs by value (the store and the calendar
    // belong to this object, which outlives the engine's objects).
    auto config = std::make_shared<const EconomicsConfig>(ReadEconomicsConfig(resources));
    // A controller is looked for only when a person plays in a window.
    const std::filesystem::path journal =
        options.dataFolder.empty() ? std::filesystem::path() : options.dataFolder / "journal";
    // An empty data folder gives an empty journal path rather than a relative "journal" in the
    // working directory.
    _haptics = std::make_unique<pr::clients::HapticsClient>(journal, options.showsMessages);
    _engine.Scenes().RegisterScene(EconomicsSceneName, [store = _preferences.get(), calendar = &_calendar,
                                                        haptics = _haptics.get(), config](pr::Scene&) {
        BuildEconomicsApp(*store, *calendar, *haptics, *config);
    });
    _engine.Scenes().LoadSceneAdditive(EconomicsSceneName);
    // The registration is checked before resolving, so a scene that did not register the
    // application ends in the same reported failure as a `Setup` that returns false.
    EconomicsApp* economics = IsServiceRegistered<EconomicsApp>() ? ResolveService<EconomicsApp>() : nullptr;
    if (!economics || !economics->Setup()) {
        std::cerr << "pinropes: the economy cannot start; see the log above\n";
        return false;
    }
    // Before the level flow, so a level set named on the command line is answered last and wins.
    _remoteConfig = std::make_unique<RemoteConfigController>();
    _remoteConfig->ProcessEconomicsAppReady();
    return true;
}

// Brings the stored number into the playable range. Anything below `First` is raised to `First`,
// and anything above `Last` also goes back to `First`, not to `Last`, with an error in the log.
// The progress service is used without a null check, so the economy must have started before this
// is called.
int GameWiring::SavedLevelNumber() const {
    const int stored = ResolveService<ProgressLevelService>()->LevelNumber();
    if (stored > LevelNumbers::Last) {
        pr::Log::Error(
            fmt::format("The saved level number {} is beyond the last level number {}; starting at "
                        "level {}",
                        stored, LevelNumbers::Last, LevelNumbers::First));
        return LevelNumbers::First;
    }
    return std::max(LevelNumbers::First, stored);
}

void GameWiring::BuildInterface(const pr::Resources& resources, pr::Ref<DevLevelFlow> flow, int startLevel) {
    // Failing texts are logged but do not stop the start; the interface is still built.
    if (!_display.Interface().GetLocalization().Load(resources, "en"))
        pr::Log::Error("The interface texts cannot be read; the interface shows their terms");
    GameScreenSprites::RegisterAll(_display.Renderer());
    // The number is looked up at each call, so it follows the flow from level to level. Until the
    // flow has asked for its first level its number is 0, and the start level is given instead;
    // the same happens when the flow is gone.
    _economy = std::make_unique<DevInLevelEconomy>([flow, startLevel] {
        const DevLevelFlow* levelFlow = flow.Get();
        return levelFlow && levelFlow->LevelNumber() > 0 ? levelFlow->LevelNumber() : startLevel;
    });
    // The UI manager wakes, and opens the game screen, once the whole interface is in place.
    pr::ConstructionScope construction(_engine.Scenes().GetLifecycle());
    GameScreenParts game = GameScreenLayout::Build(*_economy);
    InterfaceRoot root = InterfaceLayout::BuildInterfaceRoot();
    // The won level's screen: nothing over the board while the win plays out.
    pr::GameObject& empty = pr::UIBuilder::CreateStretched(LevelManager::EmptyScreenId, *root.safeArea);
    UIScreen& emptyScreen = empty.AddComponent<UIScreen>();
    emptyScreen.SetScreenName(LevelManager::EmptyScreenId);
    // The screen's content is its own bare object, so showing it puts nothing on display.
    emptyScreen.SetContent(&empty);
    UIPopup& message = BuildMessagePopup(*root.safeArea);
    _ui =
        &InterfaceLayout::AddUIManager(root, UIGameScreen::ScreenId, {game.screen, &emptyScreen}, {&message});
}

// Must follow `OpenPreferences`, which sets the flag, and `BuildInterface`, which sets `_ui`. The
// log gets the error in either kind of run; the popup needs both a run that shows messages and a
// built interface.
void GameWiring::TellWhenProgressIsNotSaved(bool showsMessages) {
    if (_isProgressSaved) return;
    pr::Log::Error("The progress of this run will not be saved");
    if (!showsMessages || _ui == nullptr) return;
    // A local copy lets the popup's callback hold the UI manager's pointer rather than this
    // object.
    UI* ui = _ui;
    const std::string text = _display.Interface().GetLocalization().Get(ProgressNotSavedTerm);
    ui->OpenPopup(MessagePopupId, UIMessagePopup::UIContext{text, [ui] { ui->ClosePopup(MessagePopupId); }});
}

// An exit code means the caller must not run the engine. An empty result covers the normal game
// and also the backdrop-only scene, where an autoplay run has its exit code in `_autoplayExitCode`
// instead.
std::optional<int> GameWiring::Start(const Options& options) {
    // Comes first because the economy's builder, and through the progress service the saved level
    // number, depend on the store.
    OpenPreferences(options.dataFolder);
    const pr::Resources resources(options.configRoot);
    if (!StartEconomy(resources, options)) return EconomyStartFailedExitCode;
    auto store = pr::AssetStore::Create(resources);
    auto sets = LevelSetsFile::Load(resources, store);
    auto colors = ColorSchemesSettingsReader::Load(resources);
    if (!sets || !colors) {
        pr::Log::Error(
            "The level sets or the colour schemes cannot be read; the scene shows only its backdrop");
        BuildBackdrop();
        // No `LevelAutoplay` is created on this path to end the run, so the failure code is set
        // and the quit requested here.
        if (options.autoplay) {
            _autoplayExitCode = 1;
            _engine.RequestQuit();
        }
        return std::nullopt;
    }
    // A borrowed pointer to the set in play: the authored one, or the one named in the options. It
    // serves to reject an unknown name before anything of the scene is built, and later to count
    // the levels for autoplay.
    const LevelsSettings* played = sets.Value->LevelsSettings.get();
    if (options.levelSet) {
        played = FindNamedLevelsSettings(sets.Value->RemoteConfigLevelsData, *options.levelSet).get();
        if (!played) {
            std::cerr << fmt::format("pinropes: no level set is named \"{}\" (known: {})\n",
                                     *options.levelSet, KnownSetNames(*sets.Value));
            return UnknownLevelSetExitCode;
        }
    }
    // `value_or` evaluates its argument either way, so the saved number is read, and possibly
    // logged as out of range, even when the options name a start level. A level from the options
    // is taken as given.
    const int startLevel = options.startLevel.value_or(SavedLevelNumber());

    PlayableGameScene::Parts parts;
    parts.store = store;
    parts.levelsSettings = sets.Value->LevelsSettings;
    parts.remoteConfigLevelsData = sets.Value->RemoteConfigLevelsData;
    parts.colorSchemes = *colors.Value;
    // Captures the number by value: the scene is told the run's start level each time it asks,
    // even after the progress has moved on.
    parts.savedLevelNumber = [startLevel] { return startLevel; };
    // The size is asked of the renderer at each call rather than fixed at the start.
    parts.screenSize = [this] { return _display.Renderer().Size(); };
    parts.winEffect = pr::Ref<WinEffect>(ConfettiLayout::Build());
    GameSceneManager& scene = PlayableGameScene::Create(_engine, _display.Pointer(), std::move(parts));

    pr::GameObject& flowObject = pr::GameObject::Create("DevLevelFlow");
    DevLevelFlow::Settings flow;
    flow.scene = pr::Ref<GameSceneManager>(scene);
    flow.startLevel = startLevel;
    // The flow gets only the set's name and answers the scene's request with it; the settings
    // themselves reached the scene through `parts`.
    flow.levelSetName = options.levelSet;
    flow.progress = ResolveService<ProgressLevelService>();
    auto& levelFlow = flowObject.AddComponent<DevLevelFlow>(std::move(flow));
    BuildInterface(resources, pr::Ref<DevLevelFlow>(levelFlow), startLevel);
    TellWhenProgressIsNotSaved(options.showsMessages);
    pr::Log::Info(fmt::format("starting at level {}", startLevel));

    if (options.autoplay) {
        pr::GameObject& autoplayObject = pr::GameObject::Create("Autoplay");
        auto& player = autoplayObject.AddComponent<SolutionPlayer>(_display.Pointer());
        LevelAutoplay::Settings autoplay;
        autoplay.scene = pr::Ref<GameSceneManager>(scene);
        autoplay.player = pr::Ref<SolutionPlayer>(player);
        // "All" counts from the start level to the end of the set in play, so a run started at a
        // later level is correspondingly shorter.
        autoplay.levels =
            options.autoplay->all ? LevelsToTheEnd(*played, startLevel) : options.autoplay->levels;
        autoplay.out = &std::cout;
        // The code is stored before the quit is requested, so whoever sees the engine stop can
        // already read it from `AutoplayExitCode`.
        autoplay.onDone = [this](int exitCode) {
            _autoplayExitCode = exitCode;
            _engine.RequestQuit();
        };
        autoplayObject.AddComponent<LevelAutoplay>(std::move(autoplay));
    }
    return std::nullopt;
}
