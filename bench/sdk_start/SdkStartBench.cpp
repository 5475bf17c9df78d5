// The SDK's own start, headless, with the outside services' stand-ins answering at once: from making
// the SDK root to `Quendel::IsInitialized`, the frames it took and the cost of each. A first start
// (the privacy window opens and is accepted for the run, the consent form is answered) beside a
// later start (everything accepted before). Frames run on the manual clock, so the time measured is
// the work of the start; "frames" is how many frames of 1/60 s a player waits, "modules" how many
// module routines ran (the check that the start really ran).

#include "platform/assets/Resources.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/UISystem.h"
#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/SdkStart.h"
#include "sdk/core/privacy/PrivacyPolicyController.h"
#include "sdk/core/privacy/PrivacyPolicyService.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

/// Sinks the log: the start's lines would otherwise be timed too.
class SilentSink : public pr::ILogSink {
public:
    void Write(pr::LogLevel, std::string_view) override {}
};

/// Every stand-in answers in the frame after it was asked.
nlohmann::json PromptScenario() {
    const nlohmann::json now{{"delaySeconds", 0}};
    return {{"consent", {{"infoUpdate", now}, {"loadForm", now}, {"answerDelaySeconds", 0}}},
            {"analytics_dependencies", {{"check", now}}},
            {"remote_config", {{"fetch", now}}}};
}

struct StartFigures {
    int64_t frames = 0;
    int modules = 0;
};

StartFigures StartOnce(bool firstStart) {
    pr::ManualClock clock;
    pr::ManualPacer pacer(clock);
    pr::MemoryPreferenceStore store;
    if (!firstStart) {
        store.SetInt(quendel::PrivacyPolicyService::GdprKey, 1);
        store.SetInt(quendel::PrivacyPolicyService::TcfGdprKey, 1);
        store.SetString("IABTCF_TCString", "CQsample-accept-all.AAAA");
    }
    StartFigures figures;
    {
        pr::Engine engine(clock, pacer);
        pr::UISystem ui(engine);
        ui.SetScreenSize({540, 960});
        pr::clients::ClientHub::Parts parts;
        parts.resourcesRoot = pr::Resources::DefaultRoot(std::nullopt);
        parts.scenario = pr::clients::Scenario(PromptScenario());
        parts.preferences = &store;
        pr::clients::ClientHub clients(std::move(parts));
        clients.Attach(engine);
        quendel::SdkEnvironment::Set({pr::Resources::DefaultRoot(std::nullopt), &store, &clients});
        quendel::PrivacyPolicyController::AcceptForThisRun("the benchmark");
        engine.Scenes().RegisterScene("Loading", [](pr::Scene&) {});
        engine.Scenes().LoadSceneAdditive("Loading");
        quendel::SdkStart::Register(engine);
        quendel::SdkStart::CreateRoot();
        while (!quendel::Quendel::IsInitialized() && figures.frames < 600) {
            engine.RunFrame();
            ++figures.frames;
        }
        for (auto module : {quendel::ModuleType::PrivacyPolicy, quendel::ModuleType::WebPresenter})
            if (quendel::Quendel::ModulesInitializer()->IsModuleInitialized(module)) ++figures.modules;
        engine.Shutdown();
        quendel::SdkStart::EndRun();
        quendel::SdkEnvironment::Clear();
    }
    return figures;
}

void BM_SdkStart(benchmark::State& state) {
    SilentSink sink;
    pr::ILogSink* previous = pr::Log::SetSink(&sink);
    StartFigures figures;
    for (auto _ : state)
        figures = StartOnce(state.range(0) == 1);
    pr::Log::SetSink(previous);
    state.counters["frames"] = static_cast<double>(figures.frames);
    state.counters["modules"] = figures.modules;
    state.SetLabel(state.range(0) == 1 ? "first start" : "later start");
}
BENCHMARK(BM_SdkStart)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
