#pragma once

#include "app/AppDisplay.h"
#include "app/CommandLine.h"
#include "app/DevInLevelEconomy.h"
#include "economy/app/EconomicsConfig.h"
#include "platform/datetime/Calendar.h"
#include "platform/prefs/IPreferenceStore.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace pr {
class Engine;
class IClock;
class Resources;
namespace clients {
class HapticsClient;
}
template <class T> class Ref;
} // namespace pr
class DevLevelFlow;
class RemoteConfigController;
class UI;

/// The program's game: the player's saved data on the SQLite store in the data folder, the level
/// sets and colour schemes from the configuration, the game scene on the display's pointer, the
/// developer level flow and, when asked, the self-playing mode. Without a usable configuration it
/// shows the backdrop only. It must outlive the engine's objects (shut the engine down first).
class GameWiring {
public:
    /// What the command line chose.
    struct Options {
        std::filesystem::path configRoot;
        std::filesystem::path dataFolder;
        std::optional<int> startLevel;
        std::optional<std::string> levelSet;
        std::optional<pr::AutoplayRequest> autoplay;
        /// A window shows messages to the player (a headless run only logs them).
        bool showsMessages = false;
    };
    /// The term of the message shown once when the progress cannot be saved this run.
    static constexpr const char* ProgressNotSavedTerm = "message_progress_not_saved";
    /// The exit code of a run whose named level set does not exist.
    static constexpr int UnknownLevelSetExitCode = 2;
    /// The exit code of a run whose economy cannot start (a service failed to load).
    static constexpr int EconomyStartFailedExitCode = 3;
    /// The scene that holds the economy application and its services.
    static constexpr const char* EconomicsSceneName = "Economics";

    GameWiring(pr::Engine& engine, pr::AppDisplay& display, const pr::IClock& clock);
    ~GameWiring();
    GameWiring(const GameWiring&) = delete;
    GameWiring& operator=(const GameWiring&) = delete;

    /// The device store in the data folder (in memory when the folder cannot be made), opened once.
    pr::IPreferenceStore& OpenPreferences(const std::filesystem::path& dataFolder);
    /// Builds the game in the active scene; an exit code when the run must not go on
    /// (`UnknownLevelSetExitCode`, with the reason on stderr), else none.
    std::optional<int> Start(const Options& options);
    /// Set once the self-playing mode is over; the engine is asked to quit then.
    std::optional<int> AutoplayExitCode() const { return _autoplayExitCode; }

private:
    /// The saved level number, 1 for a new player.
    int SavedLevelNumber() const;
    /// config/economics.json, or the built-in defaults (with the refusal in the log) when it is
    /// missing or refused.
    static EconomicsConfig ReadEconomicsConfig(const pr::Resources& resources);
    /// Builds the economy's scene and loads its services; false (with the reason on stderr) when a
    /// service fails to load.
    bool StartEconomy(const pr::Resources& resources, const Options& options);
    /// The game screen (header, booster bar, overlays, tutorials) over the world, with the
    /// stand-in economy it talks to.
    void BuildInterface(const pr::Resources& resources, pr::Ref<DevLevelFlow> flow, int startLevel);
    /// Once, through the message popup, when the store cannot keep this run's progress.
    void TellWhenProgressIsNotSaved(bool showsMessages);

    pr::Engine& _engine;
    pr::AppDisplay& _display;
    pr::Calendar _calendar;
    std::unique_ptr<pr::IPreferenceStore> _preferences;
    std::unique_ptr<pr::clients::HapticsClient> _haptics;
    std::unique_ptr<RemoteConfigController> _remoteConfig;
    /// False when the store lives in memory for this run.
    bool _isProgressSaved = true;
    UI* _ui = nullptr;
    std::unique_ptr<DevInLevelEconomy> _economy;
    std::optional<int> _autoplayExitCode;
};
