// Cost of one whole frame of a shipped level at the window's size: the board's logic, the fixed
// steps with the rope solver, and the drawing; and the drawing alone. A board at rest lets the
// surface reuse last frame's picture; the "NothingKept" forms draw everything each frame. The
// "Interface" forms draw the game screen over the level, at rest and with a held pin circling
// so its ropes move every frame. The level is built by the level builder and started as the level
// flow starts it. Offscreen always; with a display (DISPLAY set, e.g. under Xvfb) the same frames
// also in a window on its accelerated renderer, without waiting for the screen's refresh.
#include "app/DevInLevelEconomy.h"
#include "economy/app/EconomicsConfigReader.h"
#include "economy/app/EconomicsSaveRecords.h"
#include "economy/boosters/BoostersService.h"
#include "economy/progress/ProgressLevelService.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/save/SaveLoadService.h"
#include "gameplay/builder/LevelBuilder.h"
#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/colors/ColorSchemesManager.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/field/TutorialGameFieldManager.h"
#include "gameplay/hud/GameScreenLayout.h"
#include "gameplay/hud/GameScreenSprites.h"
#include "gameplay/hud/UIGameScreen.h"
#include "gameplay/level/SimpleTimer.h"
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/pins/RopePin.h"
#include "gameplay/scene/UIContextLevel.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/assets/Resources.h"
#include "platform/datetime/Calendar.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Image.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <any>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// The authored boosters' stock in memory, registered for the booster bar as the game does.
class BoosterStock {
public:
    explicit BoosterStock(const pr::IClock& clock) : _calendar(clock, "UTC") {
        auto text = pr::Resources(PINROPES_CONFIG_DIR).LoadText(EconomicsConfigReader::AssetPath);
        auto read = EconomicsConfigReader::Read(text.text.value_or(""));
        if (!read) throw std::runtime_error("economics.json is refused: " + read.Errors.front().Text());
        _config = std::move(*read.Value);
        std::vector<std::string> ids;
        for (const BoosterEntryConfig& entry : _config.Boosters.BoostersList)
            ids.push_back(entry.BoosterId);
        _saves.Load(_store, _calendar, CreateEconomicsSaveRecords(ids));
        _progress.Load(_saves, _config);
        _boosters.Load(_saves, _config, _progress);
        RegisterService<BoostersService>(&_boosters);
    }
    ~BoosterStock() {
        UnRegisterService<BoostersService>();
        _boosters.UnLoad();
        _progress.UnLoad();
        _saves.UnLoad();
    }
    BoosterStock(const BoosterStock&) = delete;
    BoosterStock& operator=(const BoosterStock&) = delete;

private:
    pr::MemoryPreferenceStore _store;
    pr::Calendar _calendar;
    EconomicsConfig _config;
    SaveLoadService _saves;
    ProgressLevelService _progress;
    BoostersService _boosters;
};

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// Frames before measuring: the ropes settle and the board is shown.
constexpr int kSettleFrames = 180;
/// The held pin's circle on the screen: radius in pixels and frames per turn.
constexpr float kCircleRadius = 40;
constexpr int kFramesPerTurn = 90;

enum class Surface { Offscreen, Window };
/// Whether the surface may reuse last frame's picture (a board at rest) or draws everything.
enum class Picture { Kept, NothingKept };
enum class Board { AtRest, RopesMoving };

std::unique_ptr<pr::SdlRenderer> MakeRenderer(Surface surface) {
    if (surface == Surface::Offscreen) return pr::SdlRenderer::CreateOffscreen(kWidth, kHeight);
    pr::SdlRenderer::WindowOptions window;
    window.width = kWidth;
    window.height = kHeight;
    window.vsync = false;
    return pr::SdlRenderer::OpenWindow(window);
}

/// An engine drawing one started level, with the game screen over it when asked.
class LevelFrame {
public:
    LevelFrame(const std::string& levelFile, Surface surface, bool withInterface)
        : _renderer(MakeRenderer(surface)), _engine(_clock, _pacer) {
        if (!_renderer) throw std::runtime_error("no surface to draw on");
        _render.emplace(_engine, *_renderer);
        _engine.Scenes().RegisterScene("Bench", [](pr::Scene&) {});
        _engine.Scenes().LoadSceneAdditive("Bench");
        pr::Resources resources(PINROPES_CONFIG_DIR);
        auto settings = ColorSchemesSettingsReader::Load(resources);
        if (!settings) throw std::runtime_error("the colour schemes are refused");
        pr::MeshLibrary::Clear();
        BoardMeshes::Register(settings.Value->GameElementsFigures);
        auto level = LevelTemplateFile::Load(resources, "levels/" + levelFile,
                                             FigureCatalog(settings.Value->GameElementsFigures));
        if (!level) throw std::runtime_error(levelFile + " is refused");
        if (withInterface) BuildInterface(resources);
        _level = LevelBuilder::Build(*level.Value, *settings.Value);
        _engine.RunFrame();
        _level.Field->Initialize(*_level.Camera);
        _level.Field->ApplyColorSchemes(_level.ColorSchemes->GetActiveRopesColorScheme(1),
                                        _level.ColorSchemes->GetFiguresScheme());
        if (withInterface) ShowGameScreen();
        _engine.RunFrames(kSettleFrames);
        _renderer->SetClipRect(std::nullopt);
    }
    ~LevelFrame() {
        if (_ui) _ui->SetDrawTarget(nullptr);
        _engine.Shutdown();
        _drawer.reset();
        _ui.reset();
        _render.reset();
        pr::MeshLibrary::Clear();
    }

    pr::Engine& GetEngine() { return _engine; }
    pr::RenderSystem& Render() { return *_render; }
    /// A texture replaced between frames keeps the offscreen surface from reusing last frame's
    /// picture, so the next frame draws everything: the cost of a board in motion.
    void ForgetKeptPicture() { _renderer->RegisterTexture("bench_fresh", _fresh); }

    /// Lifts the first movable pin; each `CirclePin` then carries it one step round a circle.
    void HoldPin() {
        for (const auto& [id, pin] : _level.Pins) {
            RopePin* movable = _level.MovablePin(id);
            if (!movable) continue;
            const pr::Vector3 at = movable->GetTransform().Position() - pr::Vector3(0, 0, 0.15f);
            const pr::Vector3 screen = _level.Camera->CameraObject()->GetCamera().WorldToScreenPoint(at);
            _centre = {screen.x, screen.y};
            _finger = _centre + pr::Vector2(kCircleRadius, 0);
            _level.Field->ProcessTouch(_centre, true);
            _level.Field->ProcessDrag(_finger - _centre, _finger);
            return;
        }
        throw std::runtime_error("the level has no movable pin");
    }
    void CirclePin() {
        const float angle = 2 * pr::Mathf::Pi * static_cast<float>(++_step % kFramesPerTurn) / kFramesPerTurn;
        const pr::Vector2 next = _centre + pr::Vector2(std::cos(angle), std::sin(angle)) * kCircleRadius;
        _level.Field->ProcessDrag(next - _finger, next);
        _finger = next;
    }

private:
    void BuildInterface(const pr::Resources& resources) {
        _ui.emplace(_engine);
        _ui->SetScreenSize({kWidth, kHeight});
        _drawer.emplace(*_renderer);
        _drawer->AttachTo(*_ui);
        _ui->GetLocalization().Load(resources, "en");
        GameScreenSprites::RegisterAll(*_renderer);
        pr::ConstructionScope construction(_engine.Scenes().GetLifecycle());
        _screen = GameScreenLayout::Build(_economy);
    }

    void ShowGameScreen() {
        _timer->StartTimer(120);
        UIContextLevel context;
        context.LevelTimer = _timer;
        context.LevelGridBounds = _level.Field->GameGridBounds();
        context.LevelCamera = _level.Camera;
        context.TutorialGameFieldManager =
            pr::Ref<TutorialGameFieldManager>(dynamic_cast<TutorialGameFieldManager*>(_level.Field.Get()));
        _screen.screen->SetData(std::any(context));
        _screen.screen->GetGameObject().SetActive(true);
    }

    std::unique_ptr<pr::SdlRenderer> _renderer;
    pr::ManualClock _clock;
    pr::ManualPacer _pacer{_clock};
    pr::Engine _engine;
    std::optional<pr::RenderSystem> _render;
    std::optional<pr::UISystem> _ui;
    std::optional<pr::UIRenderer> _drawer;
    BoosterStock _stock{_clock};
    DevInLevelEconomy _economy{[] { return 7; }};
    GameScreenParts _screen;
    std::shared_ptr<SimpleTimer> _timer = std::make_shared<SimpleTimer>();
    BuiltLevel _level;
    pr::Image _fresh{1, 1};
    pr::Vector2 _centre, _finger;
    int _step = 0;
};

std::string LevelFile(int64_t number) { return "level_00" + std::to_string(number) + ".json"; }

void SetDrawCounters(benchmark::State& state, const pr::RenderSystem& render) {
    state.counters["renderers"] = render.LastFrame().renderers;
    state.counters["items"] = static_cast<double>(render.LastFrame().items);
}

struct FrameCase {
    Surface surface;
    Picture picture;
    bool withInterface;
    Board board;
};

void BM_WholeFrame(benchmark::State& state, FrameCase frameCase) {
    LevelFrame frame(LevelFile(state.range(0)), frameCase.surface, frameCase.withInterface);
    if (frameCase.board == Board::RopesMoving) frame.HoldPin();
    for (auto _ : state) {
        if (frameCase.picture == Picture::NothingKept) frame.ForgetKeptPicture();
        if (frameCase.board == Board::RopesMoving) frame.CirclePin();
        frame.GetEngine().RunFrame();
    }
    SetDrawCounters(state, frame.Render());
}

void BM_DrawingOnly(benchmark::State& state, FrameCase frameCase) {
    LevelFrame frame(LevelFile(state.range(0)), frameCase.surface, frameCase.withInterface);
    for (auto _ : state) {
        if (frameCase.picture == Picture::NothingKept) frame.ForgetKeptPicture();
        frame.Render().DrawWorld();
        frame.Render().Present();
    }
    SetDrawCounters(state, frame.Render());
}

struct FrameBenchmark {
    const char* name;
    void (*run)(benchmark::State&, FrameCase);
    Picture picture;
    bool withInterface;
    Board board;
};

constexpr FrameBenchmark kBenchmarks[] = {
    {"BM_WholeFrame/AtRest", BM_WholeFrame, Picture::Kept, false, Board::AtRest},
    {"BM_DrawingOnly/AtRest", BM_DrawingOnly, Picture::Kept, false, Board::AtRest},
    {"BM_WholeFrame/NothingKept", BM_WholeFrame, Picture::NothingKept, false, Board::AtRest},
    {"BM_DrawingOnly/NothingKept", BM_DrawingOnly, Picture::NothingKept, false, Board::AtRest},
    {"BM_WholeFrame/Interface/AtRest", BM_WholeFrame, Picture::Kept, true, Board::AtRest},
    {"BM_WholeFrame/Interface/RopesMoving", BM_WholeFrame, Picture::Kept, true, Board::RopesMoving},
};

void RegisterFrameBenchmarks(Surface surface, const std::string& prefix) {
    for (const FrameBenchmark& bench : kBenchmarks)
        benchmark::RegisterBenchmark((prefix + bench.name).c_str(), bench.run,
                                     FrameCase{surface, bench.picture, bench.withInterface, bench.board})
            ->DenseRange(1, 5)
            ->ArgName("level")
            ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    // The level's own messages would bury the figures.
    pr::Log::SetMinimumLevel(pr::LogLevel::Warning);
    RegisterFrameBenchmarks(Surface::Offscreen, "");
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        // Which of SDL's renderers the window gets, printed beside the figures.
        if (auto window = MakeRenderer(Surface::Window))
            std::printf("window renderer: %s\n", window->DriverName().c_str());
        RegisterFrameBenchmarks(Surface::Window, "Window/");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
