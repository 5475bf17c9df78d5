#pragma once

#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/LevelMessages.h"
#include "gameplay/autoplay/SolutionOutcome.h"
#include "gameplay/autoplay/SolutionPlayer.h"
#include "gameplay/scene/GameSceneManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <iosfwd>

/// The self-playing mode: every level the game scene loads is played by its stored solution with
/// the solution player; one line per level goes to `out`, e.g.
/// "level 4 (level_004.json): won, 3 moves, 12.4 s". After the asked number of levels, or the
/// first level that is not won, it hands over the run's exit code (0 when every level was won).
/// The level flow moves on to the next level after each win, as in play.
class LevelAutoplay : public pr::Component,
                      public IMessageHandler<MessageGameLevelLoadCompleted>,
                      public IMessageHandler<MessageGameLevelWin> {
public:
    /// Longer than the level loader's own bound, which ends every load first.
    static constexpr double LoadBoundSeconds = 15;

    struct Settings {
        pr::Ref<GameSceneManager> scene;
        pr::Ref<SolutionPlayer> player;
        int levels = 1;
        std::ostream* out = nullptr;
        /// Called once with the exit code when the autoplay is over.
        std::function<void(int)> onDone;
    };

    explicit LevelAutoplay(Settings settings) : _settings(std::move(settings)) {}
    ~LevelAutoplay() override;

    void Handle(MessageGameLevelLoadCompleted message) override;
    /// The game scene reports a win after its win effect; the run ends only then, so the level
    /// flow has kept the next level's number.
    void Handle(MessageGameLevelWin message) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayLevel(LevelManager& level);
    void OnPlayedHandler(const SolutionOutcome& outcome);
    void Report(int levelNumber, const std::string& text);
    void Done(int exitCode);
    void Unregister();

    Settings _settings;
    int _played = 0;
    int _levelNumber = 0;
    /// The level loaded while the one before was still being played out.
    pr::Ref<LevelManager> _waitingLevel;
    /// Game time since which a level has been awaited.
    double _awaitingSince = 0;
    bool _isAwaitingLevel = true;
    /// The last level is won; the run ends with the scene's win message.
    bool _isAwaitingLastWin = false;
    bool _isDone = false;
    bool _isRegistered = false;
};
