/*
 * Starts the SDK before the game and takes it down afterwards. `Start` sets up the settings, the
 * clients and the SDK environment, then runs engine frames itself until the SDK is initialised, a
 * quit is requested or a limit is reached. The environment and the settings assets hold pointers
 * to members of this object, so the destructor clears them before those members go.
 */
#include "app/SdkWiring.h"

#include "foundation/utilities/extensions/SettingsAssets.h"
#include "foundation/utilities/log/QDLog.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/SdkStart.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/PrivacyPolicyController.h"
#include "sdk/core/privacy/PrivacyPolicyService.h"

#include <fmt/format.h>
#include <iostream>

namespace {
constexpr const char* kLoadingScene = "Loading";

// Null when nothing is resolved or when the service is of another type, so callers check it.
quendel::PrivacyPolicyService* PrivacyService() {
    return dynamic_cast<quendel::PrivacyPolicyService*>(
        quendel::Quendel::GetServiceLocator().Resolve<quendel::IPrivacyPolicyService>());
}
} // namespace

SdkWiring::SdkWiring(pr::Engine& engine, pr::IPreferenceStore& preferences)
    : _engine(engine), _preferences(preferences) {}

SdkWiring::~SdkWiring() {
    // The SDK's objects go before its statics and its clients.
    _engine.Shutdown();
    quendel::SdkStart::EndRun();
    quendel::SdkEnvironment::Clear();
    SettingsAssets::SetResources(nullptr);
}

// No scenario is a success that leaves the caller's default in place. A scenario that cannot be
// loaded is a failure, with the reason on stderr.
bool SdkWiring::LoadScenario(const Options& options, pr::clients::Scenario& scenario) const {
    if (!options.scenario) return true;
    std::string error;
    std::optional<pr::clients::Scenario> loaded = pr::clients::Scenario::Load(*options.scenario, error);
    if (!loaded) {
        std::cerr << "pinropes: " << error << "\n";
        return false;
    }
    scenario = std::move(*loaded);
    pr::Log::Info(fmt::format("The outside services follow the scenario {}", options.scenario->string()));
    return true;
}

SdkWiring::Started SdkWiring::Start(const Options& options, std::optional<int64_t> maxFrames) {
    pr::clients::ClientHub::Parts parts;
    if (!LoadScenario(options, parts.scenario)) return {0, StartFailureExitCode};
    // The settings assets are read from the resources folder from here on, the SDK's among them.
    _settingsResources.emplace(options.configRoot);
    SettingsAssets::SetResources(&*_settingsResources);
    parts.dataFolder = options.dataFolder;
    parts.resourcesRoot = options.configRoot;
    parts.preferences = &_preferences;
    parts.interactive = options.interactive;
    // Read now because `parts` is moved into the client hub on the next line.
    const bool scenarioAccepts = parts.scenario.Flag("privacy", "accept", false);
    _clients = std::make_unique<pr::clients::ClientHub>(std::move(parts));
    _clients->Attach(_engine);
    quendel::SdkEnvironment::Set({options.configRoot, &_preferences, _clients.get()});
    const bool acceptedByRun = options.acceptPrivacy || scenarioAccepts;
    if (options.acceptPrivacy)
        quendel::PrivacyPolicyController::AcceptForThisRun("--accept-privacy");
    else if (scenarioAccepts)
        quendel::PrivacyPolicyController::AcceptForThisRun("the scenario's privacy.accept");

    // The colour log's object goes to the persistent scene as soon as a scene can hold it.
    _engine.Scenes().RegisterScene(kLoadingScene, [](pr::Scene&) { QDLog::Init(); });
    _engine.Scenes().LoadSceneAdditive(kLoadingScene);
    quendel::SdkStart::Register(_engine);
    quendel::SdkStart::CreateRoot();

    Started started;
    double machineSeconds = 0;
    bool explained = false;
    while (!quendel::Quendel::IsInitialized() && !_engine.IsQuitRequested()) {
        // Checked before running a frame, so a limit of 3 runs exactly 3 frames. The frames used
        // here are returned to the caller with the result.
        if (maxFrames && started.frames >= *maxFrames) return started;
        const double before = pr::Time::RealtimeSinceStartup();
        _engine.RunFrame();
        ++started.frames;
        quendel::PrivacyPolicyService* privacy = PrivacyService();
        // Asked after the frame, and again for each one, as the service may appear or begin to
        // wait during any of them.
        const bool playerTime = privacy && privacy->IsWaitingForPlayer();
        // Only a run that nobody can answer and that has no acceptance gets this message, and
        // `explained` keeps it to a single time when the run goes on.
        if (privacy && privacy->IsWindowOpen() && !options.interactive && !acceptedByRun && !explained) {
            std::cerr << "pinropes: the privacy window waits for the player, and this run has no window to "
                         "answer it; pass --accept-privacy (or the scenario key privacy.accept)\n";
            // A run of a set length still shows the window to its end (pictures of it); one without
            // an end would wait for ever.
            if (!maxFrames) return {started.frames, StartFailureExitCode};
            explained = true;
        }
        // Time spent waiting for the player does not count towards the bound: 2 s of start-up
        // frames and 60 s at the privacy window add up to 2 s.
        if (!playerTime) machineSeconds += pr::Time::RealtimeSinceStartup() - before;
        if (machineSeconds >= StartBoundSeconds) {
            pr::Log::Error(
                fmt::format("The SDK did not report itself initialised within {} s; the game starts "
                            "without waiting for it",
                            StartBoundSeconds));
            // Running out of time is no failure: the result is returned as it is after a
            // successful start.
            break;
        }
    }
    return started;
}
