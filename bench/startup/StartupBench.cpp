// Time from the start of the game to its first level shown, headless, on a fresh data folder
// each time: the display (offscreen surface, fonts, built-in textures), the saved records opened
// on the SQLite store, the configuration read, the interface built, the level loaded and built,
// frames run until one draws the level. 20 starts, each in a new engine; the figures are their
// minimum, median and maximum. What the process itself adds before `main` (loading the program
// and its libraries) is measured by startup.sh beside this file.
#include "app/AppDisplay.h"
#include "app/GameWiring.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kStarts = 20;
/// A start that shows no level within this many frames is a failure, not a figure.
constexpr int kMostFrames = 30;

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pinropes-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

/// One start of the game; the seconds until its first frame that draws the level.
double StartOnce(const std::filesystem::path& dataFolder) {
    const auto started = std::chrono::steady_clock::now();
    pr::ManualClock clock(std::chrono::system_clock::now());
    pr::ManualPacer pacer(clock);
    pr::Engine engine(clock, pacer);
    std::unique_ptr<pr::AppDisplay> display = pr::AppDisplay::Open(engine, true);
    if (!display) throw std::runtime_error("no offscreen surface");
    engine.Scenes().RegisterScene("Game", [](pr::Scene&) {});
    engine.Scenes().LoadSceneAdditive("Game");
    GameWiring game(engine, *display, clock);
    GameWiring::Options options;
    options.configRoot = PINROPES_CONFIG_DIR;
    options.dataFolder = dataFolder;
    if (game.Start(options)) throw std::runtime_error("the game refused to start");
    double seconds = -1;
    for (int frame = 0; frame < kMostFrames && seconds < 0; ++frame) {
        engine.RunFrame();
        if (display->Render().LastFrame().renderers > 0)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    engine.Shutdown();
    if (seconds < 0) throw std::runtime_error("no level was shown");
    return seconds;
}

void BM_StartToFirstLevelShown(benchmark::State& state) {
    for (auto _ : state) {
        const std::filesystem::path folder = FreshFolder();
        try {
            state.SetIterationTime(StartOnce(folder));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
        std::filesystem::remove_all(folder);
    }
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

} // namespace

BENCHMARK(BM_StartToFirstLevelShown)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kStarts)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The game's progress messages would bury the figures.
    pr::Log::SetMinimumLevel(pr::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
