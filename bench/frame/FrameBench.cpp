// Cost of one whole frame of a shipped level at the window's size on the offscreen surface: the
// board's logic, the fixed steps with the rope solver, and the drawing of the world; and the
// drawing alone. A board at rest lets the surface reuse last frame's picture; the "NothingKept"
// forms draw everything each frame, as a board in motion does. The level is built by the level
// builder and started as the level flow starts it.
#include "gameplay/builder/LevelBuilder.h"
#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/colors/ColorSchemesManager.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// Frames before measuring: the ropes settle and the board is shown.
constexpr int kSettleFrames = 180;

/// An engine drawing one started level on the offscreen surface.
class LevelFrame {
public:
    explicit LevelFrame(const std::string& levelFile)
        : _renderer(pr::SdlRenderer::CreateOffscreen(kWidth, kHeight)), _engine(_clock, _pacer) {
        if (!_renderer) throw std::runtime_error("no offscreen surface");
        _render.emplace(_engine, *_renderer);
        _engine.Scenes().RegisterScene("Bench", [](pr::Scene&) {});
        _engine.Scenes().LoadSceneAdditive("Bench");
        pr::Resources resources(PINROPES_CONFIG_DIR);
        auto settings = ColorSchemesSettingsReader::Load(resources);
        if (!settings) throw std::runtime_error("the colour schemes are refused");
        BoardMeshes::Register(settings.Value->GameElementsFigures);
        auto level = LevelTemplateFile::Load(resources, "levels/" + levelFile,
                                             FigureCatalog(settings.Value->GameElementsFigures));
        if (!level) throw std::runtime_error(levelFile + " is refused");
        _level = LevelBuilder::Build(*level.Value, *settings.Value);
        _engine.RunFrame();
        _level.Field->Initialize(*_level.Camera);
        _level.Field->ApplyColorSchemes(_level.ColorSchemes->GetActiveRopesColorScheme(1),
                                        _level.ColorSchemes->GetFiguresScheme());
        _engine.RunFrames(kSettleFrames);
    }
    ~LevelFrame() {
        _engine.Shutdown();
        _render.reset();
    }

    pr::Engine& GetEngine() { return _engine; }
    pr::RenderSystem& Render() { return *_render; }
    /// A texture replaced between frames keeps the offscreen surface from reusing last frame's
    /// picture, so the next frame draws everything: the cost of a board in motion.
    void ForgetKeptPicture() { _renderer->RegisterTexture("bench_fresh", _fresh); }

private:
    std::unique_ptr<pr::SdlRenderer> _renderer;
    pr::ManualClock _clock;
    pr::ManualPacer _pacer{_clock};
    pr::Engine _engine;
    std::optional<pr::RenderSystem> _render;
    BuiltLevel _level;
    pr::Image _fresh{1, 1};
};

std::string LevelFile(int64_t number) { return "level_00" + std::to_string(number) + ".json"; }

void SetDrawCounters(benchmark::State& state, const pr::RenderSystem& render) {
    state.counters["renderers"] = render.LastFrame().renderers;
    state.counters["items"] = static_cast<double>(render.LastFrame().items);
}

/// Whether the surface may reuse last frame's picture (a board at rest) or draws everything.
enum class Picture { Kept, NothingKept };

void BM_WholeFrame(benchmark::State& state, Picture picture) {
    LevelFrame frame(LevelFile(state.range(0)));
    for (auto _ : state) {
        if (picture == Picture::NothingKept) frame.ForgetKeptPicture();
        frame.GetEngine().RunFrame();
    }
    SetDrawCounters(state, frame.Render());
}

void BM_DrawingOnly(benchmark::State& state, Picture picture) {
    LevelFrame frame(LevelFile(state.range(0)));
    for (auto _ : state) {
        if (picture == Picture::NothingKept) frame.ForgetKeptPicture();
        frame.Render().DrawWorld();
        frame.Render().Present();
    }
    SetDrawCounters(state, frame.Render());
}

struct FrameBenchmark {
    const char* name;
    void (*run)(benchmark::State&, Picture);
    Picture picture;
};

constexpr FrameBenchmark kBenchmarks[] = {
    {"BM_WholeFrame/AtRest", BM_WholeFrame, Picture::Kept},
    {"BM_DrawingOnly/AtRest", BM_DrawingOnly, Picture::Kept},
    {"BM_WholeFrame/NothingKept", BM_WholeFrame, Picture::NothingKept},
    {"BM_DrawingOnly/NothingKept", BM_DrawingOnly, Picture::NothingKept},
};

void RegisterFrameBenchmarks() {
    for (const FrameBenchmark& bench : kBenchmarks)
        benchmark::RegisterBenchmark(bench.name, bench.run, bench.picture)
            ->DenseRange(1, 5)
            ->ArgName("level")
            ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    // The level's own messages would bury the figures.
    pr::Log::SetMinimumLevel(pr::LogLevel::Warning);
    RegisterFrameBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
