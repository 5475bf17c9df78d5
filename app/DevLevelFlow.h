#pragma once

#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/LevelMessages.h"
#include "foundation/messages/RemoteConfigMessages.h"
#include "gameplay/scene/GameSceneManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string>

class ProgressLevelService;

/// The developer build's level flow, standing in for the economy's level flows until they exist: it
/// sends the level requests they will send. It starts the start level, goes on to the next level
/// after a win (advancing the level progress) and restarts a lost level, logging one line per level
/// start and per outcome. It answers the game scene's question for the level-set name with the
/// chosen set, if any.
class DevLevelFlow : public pr::Component,
                     public IMessageHandler<MessageGameLevelWin>,
                     public IMessageHandler<MessageGameLevelLose>,
                     public IMessageHandler<MessageGameLevelLoadCompleted>,
                     public IMessageHandler<RequestRemoteConfigForLevelsMessage> {
public:
    /// The longest the flow waits for the game scene to be initialised before the first request.
    static constexpr int64_t SceneStartBoundMilliseconds = 10000;

    /// What the flow plays.
    struct Settings {
        pr::Ref<GameSceneManager> scene;
        int startLevel = 1;
        /// None: the game scene plays its authored set.
        std::optional<std::string> levelSetName;
        /// Keeps the number of the level to play next; must outlive the flow (null: not kept).
        ProgressLevelService* progress = nullptr;
    };

    explicit DevLevelFlow(Settings settings) : _settings(std::move(settings)) {}
    ~DevLevelFlow() override;

    /// The number of the level asked for last.
    int LevelNumber() const { return _levelNumber; }
    /// The level's file in the level set played now ("level_004.json"), or "?" when none is known.
    static std::string LevelFileName(const GameSceneManager& scene, int levelNumber);

    void Handle(MessageGameLevelWin message) override;
    void Handle(MessageGameLevelLose& message) override;
    void Handle(MessageGameLevelLoadCompleted message) override;
    void Handle(RequestRemoteConfigForLevelsMessage& message) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Request { None, Load, Restart };

    pr::Task<void> StartWhenSceneIsReady();
    /// "level 4 (level_004.json)" for the level asked for last.
    std::string CurrentLevelText() const;
    void Unregister();

    Settings _settings;
    int _levelNumber = 0;
    /// Sent on the next update rather than from inside the outcome's dispatch.
    Request _pending = Request::None;
    bool _isRegistered = false;
};
