#pragma once

#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/LevelMessages.h"
#include "gameplay/loader/ILevelObjectFactory.h"
#include "gameplay/loader/LevelLoader.h"
#include "gameplay/loader/LevelsSettings.h"
#include "gameplay/loader/RemoteConfigLevelsData.h"
#include "gameplay/scene/UIContextLevel.h"
#include "gameplay/scene/WinEffect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IGameBooster;

/// The game scene's controller, which the rest of the program reaches only through the message
/// bus: it loads, restarts, unloads, pauses and continues levels on request, relays the booster
/// overlay to the level, ticks the level each frame and turns the level's outcome into messages.
class GameSceneManager : public pr::Component,
                         public IMessageHandler<MessageRequestGameLevelLoad>,
                         public IMessageHandler<MessageRequestGameLevelUnLoad>,
                         public IMessageHandler<MessageRequestGameLevelRestart>,
                         public IMessageHandler<MessageGameLevelPause>,
                         public IMessageHandler<MessageGameKeepPlaying>,
                         public IMessageHandler<MessageBoosterUIScreenShown>,
                         public IMessageHandler<MessageBoosterUIScreenActivate>,
                         public IMessageHandler<MessageBoosterUIActivationCanceled> {
public:
    /// The time a level gets again when the player keeps playing after a loss.
    static constexpr float KeepPlayingTime = 20.0f;

    /// The scene's authored values.
    struct Settings {
        /// The level set played until a named set replaces it.
        std::shared_ptr<LevelsSettings> levelsSettings;
        std::vector<RemoteConfigLevelsData> remoteConfigLevelsData;
        /// Builds level objects from templates.
        std::unique_ptr<ILevelObjectFactory> levelObjects;
        /// The player's saved level number, read once at initialisation.
        std::function<int()> savedLevelNumber;
    };

    explicit GameSceneManager(Settings settings);
    ~GameSceneManager() override;

    /// Called once by the start-up: creates the loader, registers the message handlers, asks for
    /// the level-set name and preloads the saved level's template.
    pr::Task<void> Initialize(pr::Ref<WinEffect> confetti);
    /// Asks for the level-set name; the answer comes back within the dispatch, or not at all.
    void SendRequestRemoteConfigForLevelsMessage();

    LevelLoader* GetLevelLoader() const { return _levelLoader.get(); }
    bool IsGamePaused() const { return _isGamePaused; }
    bool IsActivatingBooster() const { return _isActivatingBooster; }

    void Handle(MessageRequestGameLevelLoad message) override;
    void Handle(MessageRequestGameLevelUnLoad message) override;
    void Handle(MessageRequestGameLevelRestart message) override;
    void Handle(MessageGameLevelPause message) override;
    void Handle(MessageGameKeepPlaying& message) override;
    void Handle(MessageBoosterUIScreenShown message) override;
    void Handle(MessageBoosterUIScreenActivate message) override;
    void Handle(MessageBoosterUIActivationCanceled message) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static pr::Task<void> InitializeFlow(pr::Ref<GameSceneManager> self, pr::Ref<WinEffect> confetti);
    static pr::Task<void> LoadLevelFlow(pr::Ref<GameSceneManager> self, int levelNumber);
    static pr::Task<void> ProcessWin(pr::Ref<GameSceneManager> self);

    void RegisterHandlers();
    void UnregisterHandlers();
    void SubscribeLoader();
    void UnsubscribeLoader();
    void UpdateModelByRemoteConfig(std::string levelsSetName);
    void SetIsPaused(bool isPaused);
    LevelManager* CurrentLevel() const;
    static UIContextLevel MakeContext(const LevelManager& level);
    void SendLevelLoadCompleteMessage(const LevelManager& level);
    void SendLevelRestartCompleteMessage(const LevelManager& level);
    /// Whatever the completion's handlers did, the new level starts unpaused and ticking.
    void StartNewLevelRunning();

    void OnLevelFinishedHandler(bool isWin, const std::string& reason);
    void OnBoosterActivationStartedHandler(IGameBooster& booster);
    void OnBoosterActivationCompleteHandler(IGameBooster& booster);
    void OnBoosterCompleteHandler(IGameBooster& booster);

    std::shared_ptr<LevelsSettings> _levelsSettings;
    std::vector<RemoteConfigLevelsData> _remoteConfigLevelsData;
    std::unique_ptr<LevelLoader> _levelLoader;
    bool _isGamePaused = false;
    bool _isActivatingBooster = false;
    pr::Ref<WinEffect> _uiWinConfetti;

    std::unique_ptr<ILevelObjectFactory> _levelObjects;
    std::function<int()> _savedLevelNumber;
    bool _isRegistered = false;
};
