#include "app/Application.h"

#include "app/AppDisplay.h"
#include "app/AppScenes.h"
#include "app/QuitSignals.h"
#include "app/ScreenshotWriter.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/IClock.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/loop/RealClock.h"
#include "platform/loop/RealTimePacer.h"

#include <fmt/format.h>
#include <iostream>
#include <memory>
#include <optional>

namespace pr {

namespace {
/// The clock and frame pacing of a run: exact manual frames headless, real time in a window.
struct Timing {
    std::unique_ptr<IClock> clock;
    std::unique_ptr<IFramePacer> pacer;
};

Timing MakeTiming(const CommandLineOptions& options) {
    if (options.headless) {
        auto clock = std::make_unique<ManualClock>(std::chrono::system_clock::now());
        auto pacer = std::make_unique<ManualPacer>(*clock);
        return {std::move(clock), std::move(pacer)};
    }
    auto clock = std::make_unique<RealClock>();
    auto pacer = std::make_unique<RealTimePacer>(*clock);
    return {std::move(clock), std::move(pacer)};
}

/// Exit codes besides 0 (and 2 for a bad command line, see main).
constexpr int kFailure = 1;

/// Runs the engine to its end; returns the frames run, or nothing when the run could not start.
std::optional<int64_t> RunEngine(Engine& engine, const CommandLineOptions& options, bool& screenshotOk) {
    std::unique_ptr<AppDisplay> display = AppDisplay::Open(engine, options.headless);
    if (!display) {
        std::cerr << "pinropes: no window could be opened (is a display available?); "
                     "use --headless to run without one\n";
        return std::nullopt;
    }
    engine.Hooks().Add(FrameHook::InputPoll, [&engine] {
        if (QuitSignals::Requested()) engine.RequestQuit();
    });
    std::optional<ScreenshotWriter> screenshot;
    if (options.screenshot)
        screenshot.emplace(engine, display->Render(), *options.screenshot, options.frames);
    AppScenes::Register(engine.Scenes(), Resources::DefaultRoot(options.configDir));
    if (engine.Scenes().LoadSceneAdditive(AppScenes::kFirstScene).Failed()) return std::nullopt;
    Log::Info(options.headless ? "pinropes running headless" : "pinropes running");
    int64_t frames = engine.Run(options.frames);
    screenshotOk = !screenshot || screenshot->Written();
    if (screenshot && !screenshot->Written() && !screenshot->Failed())
        Log::Error("No frame was drawn, so no screenshot was written to " + options.screenshot->string());
    engine.Shutdown();
    return frames;
}
} // namespace

int Application::Run(const CommandLineOptions& options) {
    Timing timing = MakeTiming(options);
    QuitSignals::Install();
    std::optional<int64_t> frames;
    bool screenshotOk = true;
    {
        Engine engine(*timing.clock, *timing.pacer);
        frames = RunEngine(engine, options, screenshotOk);
    }
    QuitSignals::Restore();
    if (!frames) return kFailure;
    Log::Info(fmt::format("pinropes stopped after {} frames", *frames));
    return screenshotOk ? 0 : kFailure;
}

} // namespace pr
