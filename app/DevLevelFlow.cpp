/*
 * Plays levels one after another: a win moves to the next level and a loss restarts the same one.
 * The win and loss handlers load nothing themselves; they record one pending request, which the
 * next Update sends. Start registers the handlers and begins the wait for the scene's level
 * loader, after which the first load is requested. Saved progress, when there is any to keep,
 * follows the wins.
 */
#include "app/DevLevelFlow.h"

#include "economy/progress/ProgressLevelService.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/loader/LevelLoader.h"
#include "gameplay/loader/LevelNumbers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>

DevLevelFlow::~DevLevelFlow() { Unregister(); }

std::string DevLevelFlow::LevelFileName(const GameSceneManager& scene, int levelNumber) {
    const LevelLoader* loader = scene.GetLevelLoader();
    const LevelsParams* params = loader ? loader->Settings().GetLevelParams(levelNumber) : nullptr;
    if (!params) return "?";
    // A key such as levels/level_001.json gives level_001.json.
    return std::filesystem::path(params->Level.Key()).filename().string();
}

void DevLevelFlow::Start() {
    MessageExt::RegisterHandler<MessageGameLevelWin>(*this);
    MessageExt::RegisterHandler<MessageGameLevelLose>(*this);
    MessageExt::RegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::RegisterHandler<RequestRemoteConfigForLevelsMessage>(*this);
    _isRegistered = true;
    pr::StartRoutine(*this, StartWhenSceneIsReady());
}

pr::Task<void> DevLevelFlow::StartWhenSceneIsReady() {
    const pr::Ref<GameSceneManager>& scene = _settings.scene;
    // A scene that has gone also ends the wait, so the scene is tested again afterwards. The
    // reference is to a member, so this object has to outlive the wait.
    const std::function<bool()> isReady = [&scene] { return !scene || scene->GetLevelLoader() != nullptr; };
    if (!co_await pr::WaitUntil(isReady, SceneStartBoundMilliseconds) || !scene) {
        pr::Log::Error("DevLevelFlow: the game scene did not start; no level is played");
        co_return;
    }
    _levelNumber = _settings.startLevel;
    _pending = Request::Load;
}

void DevLevelFlow::Update() {
    const Request request = _pending;
    // Cleared before dispatching, so a request recorded while the message is being handled is kept
    // for the next Update.
    _pending = Request::None;
    if (request == Request::Load) {
        MessageRequestGameLevelLoad load;
        load.LevelNumber = _levelNumber;
        MessageExt::DispatchMessage(load);
    } else if (request == Request::Restart) {
        MessageExt::DispatchMessage(MessageRequestGameLevelRestart{});
    }
}

std::string DevLevelFlow::CurrentLevelText() const {
    const GameSceneManager* scene = _settings.scene.Get();
    return fmt::format("level {} ({})", _levelNumber, scene ? LevelFileName(*scene, _levelNumber) : "?");
}

void DevLevelFlow::Handle(MessageGameLevelWin) {
    const int next = LevelNumbers::Next(_levelNumber);
    // Logged before _levelNumber changes, so the text names the level just won.
    pr::Log::Info(fmt::format("{}: won; next level {}", CurrentLevelText(), next));
    if (ProgressLevelService* progress = _settings.progress) {
        // A run started at another level than the saved one moves the progress to the level it plays.
        if (progress->LevelNumber() == _levelNumber && next == _levelNumber + 1) {
            // Saved 7, played 7, next 8: an ordinary step forward.
            progress->IncrementLevel();
        } else {
            // Saved 7, played 20, next 21 sets 21 directly, as does a next level that is not the
            // following number.
            progress->DebugForceSetLevel(next);
        }
    }
    _levelNumber = next;
    _pending = Request::Load;
}

void DevLevelFlow::Handle(MessageGameLevelLose& message) {
    pr::Log::Info(fmt::format("{}: lost ({}); restarting it", CurrentLevelText(), message.LoseReasonId));
    _pending = Request::Restart;
}

void DevLevelFlow::Handle(MessageGameLevelLoadCompleted) { pr::Log::Info(CurrentLevelText() + ": started"); }

void DevLevelFlow::Handle(RequestRemoteConfigForLevelsMessage& message) {
    // Without a chosen level set the callback is not called and the message is left as it came.
    if (_settings.levelSetName && message.ApplyConfigValuesCallback)
        message.ApplyConfigValuesCallback(*_settings.levelSetName);
}

void DevLevelFlow::OnDestroy() { Unregister(); }

void DevLevelFlow::Unregister() {
    // OnDestroy and the destructor both come here; the flag makes a second call, or one without
    // Start, do nothing.
    if (!_isRegistered) return;
    _isRegistered = false;
    MessageExt::UnRegisterHandler<MessageGameLevelWin>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelLose>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::UnRegisterHandler<RequestRemoteConfigForLevelsMessage>(*this);
}
