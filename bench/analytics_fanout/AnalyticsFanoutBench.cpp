// One game event through the analytics fan-out to every provider that takes it, with the
// stand-ins' journals written to a folder on disk: a level completion through `CommonEvents`, as
// the game sends it, with the legacy event system on so that all four game adapters (AppMetrica,
// AppsFlyer, Firebase, the event-analytics plug-in) send it every time and each iteration does the
// same work. The journals are files flushed line by line, as in a run. "journal_lines" is the number of lines
// each event added to the journals (the check that the work was done: the four events, AppMetrica's buffer
// send; not counted in memory), "providers" how many providers started.

#include "platform/assets/Resources.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/UISystem.h"
#include "sdk/analytics/common/CommonEvents.h"
#include "sdk/analytics/manager/AnalyticsManager.h"
#include "sdk/analytics/manager/IAnalyticsManager.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/SdkStart.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/settings/Settings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

class SilentSink : public pr::ILogSink {
public:
    void Write(pr::LogLevel, std::string_view) override {}
};

std::unique_ptr<quendel::Settings> AnalyticsOnly() {
    auto settings = std::make_unique<quendel::Settings>();
    settings->_coreSettings._isPrivacyPolicyEnabled = false;
    settings->_coreSettings._isAdvertisingEnabled = false;
    settings->_coreSettings._useInAppWebPresenter = false;
    settings->_coreSettings._isAnalyticsEnabled = true;
    quendel::AnalyticsSettings& analytics = settings->_analyticsSettings;
    analytics._useLegacyEventSystem = true;
    analytics._isAppMetricaEnabled = analytics._isAppsFlyerEnabled = analytics._isFirebaseEnabled = true;
    analytics._isOstrelAnalyticsEnabled = analytics._isFacebookEnabled = analytics._isGameAnalyticsEnabled =
        true;
    settings->_firebaseSettings._activeModules = quendel::FirebaseAnalytics | quendel::FirebaseRemoteConfig;
    settings->_loggingSettings._releaseBuildLogLevel = quendel::LogLevel::Info;
    return settings;
}

size_t JournalLines(const std::filesystem::path& folder) {
    size_t lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "journal")) {
        std::ifstream in(entry.path());
        lines += static_cast<size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
    }
    return lines;
}

void BM_AnalyticsFanout(benchmark::State& state) {
    SilentSink sink;
    pr::ILogSink* previous = pr::Log::SetSink(&sink);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pinropes-bench-analytics-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    // Argument 0: the same with the journals kept in memory, the cost of the disk beside the rest.
    const bool onDisk = state.range(0) == 1;
    pr::ManualClock clock;
    pr::ManualPacer pacer(clock);
    pr::MemoryPreferenceStore store;
    {
        pr::Engine engine(clock, pacer);
        pr::UISystem ui(engine);
        ui.SetScreenSize({540, 960});
        pr::clients::ClientHub::Parts parts;
        if (onDisk) parts.dataFolder = data;
        parts.resourcesRoot = pr::Resources::DefaultRoot(std::nullopt);
        parts.scenario = pr::clients::Scenario(
            nlohmann::json{{"analytics_dependencies", {{"check", {{"delaySeconds", 0}}}}}});
        parts.preferences = &store;
        pr::clients::ClientHub clients(std::move(parts));
        clients.Attach(engine);
        quendel::SdkEnvironment::Set({pr::Resources::DefaultRoot(std::nullopt), &store, &clients});
        quendel::Settings::SetInstance(AnalyticsOnly());
        engine.Scenes().RegisterScene("Loading", [](pr::Scene&) {});
        engine.Scenes().LoadSceneAdditive("Loading");
        quendel::SdkStart::Register(engine);
        quendel::SdkStart::CreateRoot();
        for (int frame = 0; frame < 600 && !quendel::Quendel::IsInitialized(); ++frame)
            engine.RunFrame();
        auto* manager = dynamic_cast<quendel::AnalyticsManager*>(
            quendel::Quendel::GetServiceLocator().Resolve<quendel::IAnalyticsManager>());
        const JsonMap data5{{"moves", 12}, {"time", 41.5}, {"boosters_used", 1}};
        const size_t before = onDisk ? JournalLines(data) : 0;
        for (auto _ : state)
            quendel::CommonEvents::NotifyLevelCompleted(5, "level_5", true, data5);
        const size_t after = onDisk ? JournalLines(data) : 0;
        state.counters["journal_lines"] = static_cast<double>(after - before) /
                                          static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["providers"] = manager ? static_cast<double>(manager->AvailableServices().size()) : 0;
        state.SetLabel(onDisk ? "journals on disk" : "journals in memory");
        engine.Shutdown();
        quendel::SdkStart::EndRun();
        quendel::SdkEnvironment::Clear();
    }
    std::filesystem::remove_all(data);
    pr::Log::SetSink(previous);
}
BENCHMARK(BM_AnalyticsFanout)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
