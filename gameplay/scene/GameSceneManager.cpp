/*
 * Connects the message bus to a LevelLoader: requests come in as messages, are passed to the
 * loader or its current level, and results go out as new messages. InitializeFlow must run first,
 * since it creates the loader, subscribes to its events and only then registers the bus handlers.
 * Two flags shared by the handlers, paused and activating a booster, decide whether Update ticks
 * the loader. Loading and the win report are coroutines that hold a Ref to this object; restart
 * and loss are handled directly.
 */
#include "gameplay/scene/GameSceneManager.h"

#include "foundation/messages/MessageExt.h"
#include "foundation/messages/RemoteConfigMessages.h"
#include "foundation/utilities/log/QDLog.h"
#include "gameplay/level/IGameBooster.h"
#include "gameplay/level/LevelManager.h"
#include "platform/loop/Time.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"

GameSceneManager::GameSceneManager(Settings settings)
    : _levelsSettings(std::move(settings.levelsSettings)),
      _remoteConfigLevelsData(std::move(settings.remoteConfigLevelsData)),
      _levelObjects(std::move(settings.levelObjects)),
      _savedLevelNumber(std::move(settings.savedLevelNumber)) {}

// Repeats the unregistering for an object whose OnDestroy did not run; after OnDestroy it does
// nothing, because the flag is already cleared.
GameSceneManager::~GameSceneManager() { UnregisterHandlers(); }

// The work is in a static coroutine that receives the object as a Ref parameter, which is kept in
// the coroutine's frame across suspension. The returned task is tied to this object as its owner.
pr::Task<void> GameSceneManager::Initialize(pr::Ref<WinEffect> confetti) {
    return InitializeFlow(pr::Ref<GameSceneManager>(this), std::move(confetti))
        .OwnedBy(pr::Ref<pr::SceneObject>(this));
}

pr::Task<void> GameSceneManager::InitializeFlow(pr::Ref<GameSceneManager> self, pr::Ref<WinEffect> confetti) {
    // The loader doubles as the mark of a finished set-up. Without this check a second call would
    // replace the loader and register the handlers again.
    if (self->_levelLoader) {
        QDLog::LogWarning("GameSceneManager: the game scene is already initialised");
        co_return;
    }
    // The factory is dereferenced just below, so it must exist. Leaving here keeps the loader null
    // and the handlers unregistered.
    if (!self->_levelObjects) {
        QDLog::LogError("GameSceneManager: no level builder is set; no level can be loaded");
        co_return;
    }
    self->_levelLoader = std::make_unique<LevelLoader>(self->_levelsSettings, self->_remoteConfigLevelsData,
                                                       *self->_levelObjects);
    // Subscribing comes before RegisterHandlers, so a load request from the bus cannot reach a
    // loader whose events nobody hears.
    self->SubscribeLoader();
    self->_uiWinConfetti = std::move(confetti);
    self->RegisterHandlers();
    // A missing number source only costs the preload: the loader and handlers are already in
    // place, so levels can still be requested by message.
    if (!self->_savedLevelNumber) {
        QDLog::LogError("GameSceneManager: the saved level number is not known; nothing is preloaded");
        self->SendRequestRemoteConfigForLevelsMessage();
        co_return;
    }
    const int levelNumber = self->_savedLevelNumber();
    // The answer arrives during the dispatch, so a named level set is already applied when
    // PreloadLevel looks for the level.
    self->SendRequestRemoteConfigForLevelsMessage();
    co_await self->_levelLoader->PreloadLevel(levelNumber);
}

// Keep this list and the one in UnregisterHandlers in step: a type missing there would leave the
// bus with a handler for a destroyed object.
void GameSceneManager::RegisterHandlers() {
    MessageExt::RegisterHandler<MessageRequestGameLevelLoad>(*this);
    MessageExt::RegisterHandler<MessageRequestGameLevelUnLoad>(*this);
    MessageExt::RegisterHandler<MessageRequestGameLevelRestart>(*this);
    MessageExt::RegisterHandler<MessageGameLevelPause>(*this);
    MessageExt::RegisterHandler<MessageGameKeepPlaying>(*this);
    MessageExt::RegisterHandler<MessageBoosterUIScreenShown>(*this);
    MessageExt::RegisterHandler<MessageBoosterUIScreenActivate>(*this);
    MessageExt::RegisterHandler<MessageBoosterUIActivationCanceled>(*this);
    _isRegistered = true;
}

void GameSceneManager::UnregisterHandlers() {
    // Makes the call repeatable, as both OnDestroy and the destructor make it, and harmless if
    // initialisation stopped before registering.
    if (!_isRegistered) return;
    _isRegistered = false;
    MessageExt::UnRegisterHandler<MessageRequestGameLevelLoad>(*this);
    MessageExt::UnRegisterHandler<MessageRequestGameLevelUnLoad>(*this);
    MessageExt::UnRegisterHandler<MessageRequestGameLevelRestart>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelPause>(*this);
    MessageExt::UnRegisterHandler<MessageGameKeepPlaying>(*this);
    MessageExt::UnRegisterHandler<MessageBoosterUIScreenShown>(*this);
    MessageExt::UnRegisterHandler<MessageBoosterUIScreenActivate>(*this);
    MessageExt::UnRegisterHandler<MessageBoosterUIActivationCanceled>(*this);
}

// Each handler is bound as an object and method pair, and UnsubscribeLoader removes it by naming
// the same pair, so the two lists must match.
void GameSceneManager::SubscribeLoader() {
    _levelLoader->OnLevelFinished.Add({this, &GameSceneManager::OnLevelFinishedHandler});
    _levelLoader->OnBoosterActivationStarted.Add(
        {this, &GameSceneManager::OnBoosterActivationStartedHandler});
    _levelLoader->OnBoosterActivationComplete.Add(
        {this, &GameSceneManager::OnBoosterActivationCompleteHandler});
    _levelLoader->OnBoosterComplete.Add({this, &GameSceneManager::OnBoosterCompleteHandler});
}

void GameSceneManager::UnsubscribeLoader() {
    if (!_levelLoader) return;
    _levelLoader->OnLevelFinished.Remove({this, &GameSceneManager::OnLevelFinishedHandler});
    _levelLoader->OnBoosterActivationStarted.Remove(
        {this, &GameSceneManager::OnBoosterActivationStartedHandler});
    _levelLoader->OnBoosterActivationComplete.Remove(
        {this, &GameSceneManager::OnBoosterActivationCompleteHandler});
    _levelLoader->OnBoosterComplete.Remove({this, &GameSceneManager::OnBoosterCompleteHandler});
}

// The callback is bound to UpdateModelByRemoteConfig, so an answer goes straight to the loader. If
// nobody answers, the loader keeps the set it has.
void GameSceneManager::SendRequestRemoteConfigForLevelsMessage() {
    RequestRemoteConfigForLevelsMessage request;
    request.ApplyConfigValuesCallback = {this, &GameSceneManager::UpdateModelByRemoteConfig};
    MessageExt::DispatchMessage(request);
}

void GameSceneManager::UpdateModelByRemoteConfig(std::string levelsSetName) {
    if (_levelLoader) _levelLoader->UpdateLevelsSetFromConfig(levelsSetName);
}

void GameSceneManager::Update() {
    // Either flag alone holds the level still. Skipped frames are not made up later, because each
    // tick passes only the current frame's delta.
    if (_levelLoader && !_isGamePaused && !_isActivatingBooster) _levelLoader->Tick(pr::Time::DeltaTime());
}

LevelManager* GameSceneManager::CurrentLevel() const {
    return _levelLoader ? _levelLoader->CurrentLevel() : nullptr;
}

// The flag is stored even when there is no level to notify, and it stays in force until the next
// pause message or the start of a new level.
void GameSceneManager::SetIsPaused(bool isPaused) {
    _isGamePaused = isPaused;
    if (LevelManager* level = CurrentLevel()) level->NotifyGamePause(isPaused);
}

void GameSceneManager::Handle(MessageRequestGameLevelLoad message) {
    // Runs ahead of the loader check, so confetti left from the previous win stops even if the
    // request is then refused.
    if (WinEffect* confetti = _uiWinConfetti.Get()) confetti->StopEffect();
    if (!_levelLoader) {
        QDLog::LogErrorFormat("GameSceneManager: level {} is asked for before the game scene is initialised",
                              message.LevelNumber);
        return;
    }
    // Asked again for each load, and before it starts, so that a changed set name takes effect for
    // this level.
    SendRequestRemoteConfigForLevelsMessage();
    pr::Forget(LoadLevelFlow(pr::Ref<GameSceneManager>(this), message.LevelNumber),
               pr::Ref<pr::SceneObject>(this));
}

pr::Task<void> GameSceneManager::LoadLevelFlow(pr::Ref<GameSceneManager> self, int levelNumber) {
    // A null level ends the flow without a completion message and leaves both flags as they were.
    LevelManager* level = co_await self->_levelLoader->LoadLevel(levelNumber);
    if (!level) {
        QDLog::LogErrorFormat("GameSceneManager: level {} could not be loaded", levelNumber);
        co_return;
    }
    self->SendLevelLoadCompleteMessage(*level);
}

void GameSceneManager::Handle(MessageRequestGameLevelUnLoad) {
    if (_levelLoader) _levelLoader->DestroyCurrentLevel(false);
}

void GameSceneManager::Handle(MessageRequestGameLevelRestart) {
    // Null stands for two cases, no loader yet and a loader that could not restart, and both end
    // in the same log entry.
    LevelManager* level = _levelLoader ? _levelLoader->Restart() : nullptr;
    if (!level) {
        QDLog::LogError("GameSceneManager: the level could not be restarted");
        return;
    }
    SendLevelRestartCompleteMessage(*level);
}

void GameSceneManager::Handle(MessageGameLevelPause message) { SetIsPaused(message.IsPaused); }

// Adds 20 to the level's time and leaves the pause flag alone; resuming is the business of
// MessageGameLevelPause.
void GameSceneManager::Handle(MessageGameKeepPlaying&) {
    if (LevelManager* level = CurrentLevel()) level->AddBonusTime(KeepPlayingTime);
}

void GameSceneManager::Handle(MessageBoosterUIScreenShown) {
    if (LevelManager* level = CurrentLevel()) level->ProcessBoosterWindowOpened();
    // Ticking stops from here until the booster is cancelled, its activation completes or a new
    // level starts running.
    _isActivatingBooster = true;
}

// The activating flag stays set, so the level is not ticked while the booster is being activated;
// OnBoosterActivationCompleteHandler clears it.
void GameSceneManager::Handle(MessageBoosterUIScreenActivate message) {
    if (LevelManager* level = CurrentLevel()) level->ActivateBooster(message.BoosterId);
}

void GameSceneManager::Handle(MessageBoosterUIActivationCanceled message) {
    _isActivatingBooster = false;
    if (LevelManager* level = CurrentLevel()) level->CancelActivatedBooster(message.BoosterID);
}

UIContextLevel GameSceneManager::MakeContext(const LevelManager& level) {
    UIContextLevel context;
    context.TutorialGameFieldManager = level.TutorialGameFieldManager();
    context.LevelTimer = level.LevelTimer();
    context.LevelGridBounds = level.GridBounds();
    context.LevelCamera = level.LevelCamera();
    return context;
}

void GameSceneManager::SendLevelLoadCompleteMessage(const LevelManager& level) {
    MessageGameLevelLoadCompleted completed;
    completed.UIContextGameScreen = MakeContext(level);
    MessageExt::DispatchMessage(completed);
    // Must follow the dispatch: a handler of the completion message that pauses the game would
    // otherwise leave the new level standing still.
    StartNewLevelRunning();
}

void GameSceneManager::SendLevelRestartCompleteMessage(const LevelManager& level) {
    MessageGameLevelRestartCompleted completed;
    completed.UIContextGameScreen = MakeContext(level);
    MessageExt::DispatchMessage(completed);
    StartNewLevelRunning();
}

void GameSceneManager::StartNewLevelRunning() {
    // Goes through SetIsPaused rather than the bare flag so that the level is notified as well.
    SetIsPaused(false);
    _isActivatingBooster = false;
}

// A loss is reported at once with its reason. A win drops the reason and is reported by ProcessWin
// after the effect has had its time.
void GameSceneManager::OnLevelFinishedHandler(bool isWin, const std::string& reason) {
    if (isWin) {
        pr::Forget(ProcessWin(pr::Ref<GameSceneManager>(this)), pr::Ref<pr::SceneObject>(this));
        return;
    }
    MessageGameLevelLose lose;
    lose.LoseReasonId = reason;
    MessageExt::DispatchMessage(lose);
}

pr::Task<void> GameSceneManager::ProcessWin(pr::Ref<GameSceneManager> self) {
    // The effect states its own waiting time: if PlayEffect returns 1500, the win message goes out
    // after 1500 ms. Without an effect the wait is 0.
    const int waitMilliseconds = self->_uiWinConfetti ? self->_uiWinConfetti->PlayEffect() : 0;
    co_await pr::Delay(waitMilliseconds);
    MessageExt::DispatchMessage(MessageGameLevelWin{});
}

// The lock is announced before the start message, so receivers of the latter can rely on the
// booster being locked already. OnBoosterCompleteHandler sends the matching unlock.
void GameSceneManager::OnBoosterActivationStartedHandler(IGameBooster& booster) {
    MessageGameLockBooster locked;
    locked.BoosterId = booster.ID();
    locked.IsLocked = true;
    MessageExt::DispatchMessage(locked);
    MessageLevelBoosterActivationStarted started;
    started.Booster = &booster;
    MessageExt::DispatchMessage(started);
}

void GameSceneManager::OnBoosterActivationCompleteHandler(IGameBooster& booster) {
    // Ticking is allowed again here, while the booster stays locked until its separate completion
    // event.
    _isActivatingBooster = false;
    MessageLevelBoosterActivationComplete complete;
    complete.Booster = &booster;
    MessageExt::DispatchMessage(complete);
}

void GameSceneManager::OnBoosterCompleteHandler(IGameBooster& booster) {
    MessageGameLockBooster unlocked;
    unlocked.BoosterId = booster.ID();
    unlocked.IsLocked = false;
    MessageExt::DispatchMessage(unlocked);
}

void GameSceneManager::OnDestroy() {
    UnsubscribeLoader();
    UnregisterHandlers();
}
