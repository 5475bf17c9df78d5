#include "app/Application.h"

#include "app/AppScenes.h"
#include "app/QuitSignals.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/IClock.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/loop/RealClock.h"
#include "platform/loop/RealTimePacer.h"

#include <fmt/format.h>
#include <memory>

namespace pr {

namespace {
/// The clock and frame pacing of a run: exact manual frames for a headless run of a set length,
/// real time otherwise.
struct Timing {
    std::unique_ptr<IClock> clock;
    std::unique_ptr<IFramePacer> pacer;
};

Timing MakeTiming(const CommandLineOptions& options) {
    if (options.headless && options.frames) {
        auto clock = std::make_unique<ManualClock>(std::chrono::system_clock::now());
        auto pacer = std::make_unique<ManualPacer>(*clock);
        return {std::move(clock), std::move(pacer)};
    }
    auto clock = std::make_unique<RealClock>();
    auto pacer = std::make_unique<RealTimePacer>(*clock);
    return {std::move(clock), std::move(pacer)};
}
} // namespace

int Application::Run(const CommandLineOptions& options) {
    Timing timing = MakeTiming(options);
    QuitSignals::Install();
    int64_t frames = 0;
    {
        Engine engine(*timing.clock, *timing.pacer);
        engine.Hooks().Add(FrameHook::InputPoll, [&engine] {
            if (QuitSignals::Requested()) engine.RequestQuit();
        });
        AppScenes::Register(engine.Scenes());
        if (engine.Scenes().LoadSceneAdditive(AppScenes::kFirstScene).Failed()) {
            QuitSignals::Restore();
            return 1;
        }
        Log::Info(options.headless ? "pinropes running headless" : "pinropes running");
        frames = engine.Run(options.frames);
        engine.Shutdown();
    }
    QuitSignals::Restore();
    Log::Info(fmt::format("pinropes stopped after {} frames", frames));
    return 0;
}

} // namespace pr
