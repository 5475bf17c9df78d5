#pragma once

#include "platform/assets/Resources.h"
#include "platform/clients/common/ClientHub.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace pr {
class Engine;
class IPreferenceStore;
} // namespace pr

/// Starts the publisher SDK before the game: the outside services' stand-ins over the run's
/// scenario, the SDK's environment, the first scene "Loading" with the SDK root, and the frames
/// that run until the SDK reports itself initialised. It also starts the utility library: the
/// settings assets' resources folder and the colour log's object. The wait has a bound for the machines; time
/// in which the privacy window or the consent form waits for the player is not counted. Must
/// outlive the engine's objects (shut the engine down first).
class SdkWiring {
public:
    struct Options {
        std::filesystem::path configRoot;
        std::filesystem::path dataFolder;
        std::optional<std::filesystem::path> scenario;
        /// A person in front of a window can answer the SDK's windows.
        bool interactive = false;
        /// The run accepts the privacy window itself (a command-line switch).
        bool acceptPrivacy = false;
    };
    /// Real seconds the SDK may take besides the player's own time.
    static constexpr double StartBoundSeconds = 30.0;
    /// The exit code of a run whose scenario file is unusable, or whose privacy window nobody can
    /// answer.
    static constexpr int StartFailureExitCode = 1;

    /// `preferences` is the device store; it must outlive this object.
    SdkWiring(pr::Engine& engine, pr::IPreferenceStore& preferences);
    ~SdkWiring();
    SdkWiring(const SdkWiring&) = delete;
    SdkWiring& operator=(const SdkWiring&) = delete;

    /// Makes the SDK root and runs frames until it is initialised, the bound is reached, a quit is
    /// asked or `maxFrames` ran. Returns the frames it ran, or an exit code when the run must end.
    struct Started {
        int64_t frames = 0;
        std::optional<int> exitCode;
    };
    Started Start(const Options& options, std::optional<int64_t> maxFrames);

private:
    bool LoadScenario(const Options& options, pr::clients::Scenario& scenario) const;

    pr::Engine& _engine;
    pr::IPreferenceStore& _preferences;
    std::unique_ptr<pr::clients::ClientHub> _clients;
    /// The folder the settings assets are read from; set for the run from the start on.
    std::optional<pr::Resources> _settingsResources;
};
