#include "app/Application.h"

#include "app/AppDisplay.h"
#include "app/GameWiring.h"
#include "app/QuitSignals.h"
#include "app/ScreenshotWriter.h"
#include "app/SdkWiring.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/IClock.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/loop/RealClock.h"
#include "platform/loop/RealTimePacer.h"
#include "platform/prefs/UserDataFolder.h"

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

/// Exit codes besides 0.
constexpr int kFailure = 1;
/// As main answers a command line it cannot read: the options name folders that are not there.
constexpr int kBadCommandLine = 2;
/// The program's one scene; the game wiring fills it.
constexpr const char* kGameScene = "Game";

GameWiring::Options WiringOptions(const CommandLineOptions& options) {
    GameWiring::Options wiring;
    wiring.configRoot = Resources::DefaultRoot(options.configDir);
    wiring.dataFolder = UserDataFolder::Resolve(options.dataDir, UserDataFolder::ReadEnvironment());
    wiring.startLevel = options.level;
    wiring.levelSet = options.levelSet;
    wiring.autoplay = options.autoplay;
    wiring.showsMessages = !options.headless;
    return wiring;
}

SdkWiring::Options SdkOptions(const CommandLineOptions& options, const GameWiring::Options& wiring) {
    return {wiring.configRoot, wiring.dataFolder, options.scenario, !options.headless, options.acceptPrivacy};
}

/// Runs the engine to its end; returns the exit code.
int RunEngine(Engine& engine, const IClock& clock, const CommandLineOptions& options) {
    std::unique_ptr<AppDisplay> display = AppDisplay::Open(engine, options.headless);
    if (!display) {
        std::cerr << "pinropes: no window could be opened (is a display available?); "
                     "use --headless to run without one\n";
        return kFailure;
    }
    engine.Hooks().Add(FrameHook::InputPoll, [&engine] {
        if (QuitSignals::Requested()) engine.RequestQuit();
    });
    std::optional<ScreenshotWriter> screenshot;
    if (options.screenshot)
        screenshot.emplace(engine, display->Render(), *options.screenshot, options.frames);
    // Headless, only the screenshot's frame is looked at; without one, no frame is.
    if (options.headless)
        display->Render().SetFrameFilter([&screenshot] { return screenshot && screenshot->IsDue(); });
    GameWiring game(engine, *display, clock);
    const GameWiring::Options wiring = WiringOptions(options);
    // The SDK starts first and the game scene after it; its frames count towards --frames.
    SdkWiring sdk(engine, game.OpenPreferences(wiring.dataFolder));
    const SdkWiring::Started started = sdk.Start(SdkOptions(options, wiring), options.frames);
    if (started.exitCode) {
        engine.Shutdown();
        return *started.exitCode;
    }
    std::optional<int64_t> framesLeft = options.frames;
    if (framesLeft) framesLeft = *framesLeft - started.frames;
    // A run whose frames all went to the SDK's start still builds the game (so a bad level set is
    // refused as always) but runs none of its frames.
    engine.Scenes().RegisterScene(kGameScene, [](Scene&) {});
    if (engine.Scenes().LoadSceneAdditive(kGameScene).Failed()) return kFailure;
    engine.Scenes().SetActiveScene(kGameScene);
    if (std::optional<int> refused = game.Start(wiring)) {
        engine.Shutdown();
        return *refused;
    }
    Log::Info(options.headless ? "pinropes running headless" : "pinropes running");
    const bool framesRemain = !framesLeft || *framesLeft > 0;
    int64_t frames = started.frames + (framesRemain ? engine.Run(framesLeft) : 0);
    const bool screenshotOk = !screenshot || screenshot->Written();
    if (screenshot && !screenshot->Written() && !screenshot->Failed())
        Log::Error("No frame was drawn, so no screenshot was written to " + options.screenshot->string());
    engine.Shutdown();
    Log::Info(fmt::format("pinropes stopped after {} frames", frames));
    if (options.autoplay && !game.AutoplayExitCode()) {
        Log::Error("The run ended before the self-playing levels were played");
        return kFailure;
    }
    if (std::optional<int> autoplay = game.AutoplayExitCode(); autoplay && *autoplay != 0) return *autoplay;
    return screenshotOk ? 0 : kFailure;
}
} // namespace

int Application::Run(const CommandLineOptions& options) {
    if (const std::string pathError = CommandLine::CheckPaths(options); !pathError.empty()) {
        std::cerr << "pinropes: " << pathError << "\n";
        return kBadCommandLine;
    }
    Timing timing = MakeTiming(options);
    QuitSignals::Install();
    int exitCode = kFailure;
    {
        Engine engine(*timing.clock, *timing.pacer);
        exitCode = RunEngine(engine, *timing.clock, options);
    }
    QuitSignals::Restore();
    return exitCode;
}

} // namespace pr
