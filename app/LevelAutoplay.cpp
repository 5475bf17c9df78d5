/*
 * Plays loaded levels one after another with the solution player and ends the run with an exit
 * code. Load messages only note the new level; `Update` starts it once the player is free, and the
 * player's finished event reports the outcome and decides what to wait for next. Both waits, for a
 * next level and for the last win message, share one start time and one time bound. All endings go
 * through `Done`.
 */
#include "app/LevelAutoplay.h"

#include "app/DevLevelFlow.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/loader/LevelLoader.h"
#include "gameplay/loader/LevelNumbers.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

#include <fmt/format.h>

#include <ostream>

LevelAutoplay::~LevelAutoplay() { Unregister(); }

void LevelAutoplay::Start() {
    MessageExt::RegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::RegisterHandler<MessageGameLevelWin>(*this);
    _isRegistered = true;
    if (SolutionPlayer* player = _settings.player.Get())
        player->OnFinished.Add({this, &LevelAutoplay::OnPlayedHandler});
    // Starts the bound for the first level too, as `_isAwaitingLevel` is true from the beginning.
    _awaitingSince = pr::Time::GameTime();
}

// Playing does not start here, because the player may still be busy with the level before.
void LevelAutoplay::Handle(MessageGameLevelLoadCompleted) {
    GameSceneManager* scene = _settings.scene.Get();
    LevelLoader* loader = scene ? scene->GetLevelLoader() : nullptr;
    LevelManager* level = loader ? loader->CurrentLevel() : nullptr;
    if (!level || _isDone) return;
    _waitingLevel = pr::Ref<LevelManager>(*level);
}

// Wins before the last one are left to the level flow, which loads the next level.
void LevelAutoplay::Handle(MessageGameLevelWin) {
    if (_isAwaitingLastWin) Done(0);
}

void LevelAutoplay::Update() {
    if (_isDone) return;
    if (_isAwaitingLastWin) {
        if (pr::Time::GameTime() - _awaitingSince > LoadBoundSeconds) {
            Report(_levelNumber, fmt::format("the win was not reported within {:.0f} s", LoadBoundSeconds));
            Done(1);
        }
        return;
    }
    SolutionPlayer* player = _settings.player.Get();
    if (!player) {
        Done(1);
        return;
    }
    // The level before is played out first: its win is what loaded this one.
    if (player->IsPlaying()) return;
    if (LevelManager* level = _waitingLevel.Get()) {
        // Cleared before playing, so that the next update does not start the same level again.
        _waitingLevel.Reset();
        PlayLevel(*level);
        return;
    }
    // The bound is checked only after looking for a waiting level, so one that arrived late but is
    // already here is still played.
    if (_isAwaitingLevel && pr::Time::GameTime() - _awaitingSince > LoadBoundSeconds) {
        Report(LevelNumbers::Next(_levelNumber),
               fmt::format("not loaded within {:.0f} s (see the log)", LoadBoundSeconds));
        Done(1);
    }
}

void LevelAutoplay::PlayLevel(LevelManager& level) {
    GameSceneManager& scene = *_settings.scene;
    const LevelLoader& loader = *scene.GetLevelLoader();
    _levelNumber = loader.LevelNumber();
    _isAwaitingLevel = false;
    const LevelTemplate* levelTemplate = loader.CurrentTemplate();
    if (!levelTemplate) {
        Report(_levelNumber, "its template is not known");
        Done(1);
        return;
    }
    _settings.player->Play(pr::Ref<LevelManager>(level), *levelTemplate);
}

// With 2 levels asked for, the first win makes `_played` 1 and the wait is for another level; the
// second makes it 2 and the wait is for the win message. An outcome other than a win ends the run
// at once with code 1.
void LevelAutoplay::OnPlayedHandler(const SolutionOutcome& outcome) {
    if (_isDone) return;
    Report(_levelNumber, outcome.Describe());
    ++_played;
    if (outcome.Result != SolutionResult::Won) {
        Done(1);
    } else if (_played >= _settings.levels) {
        _isAwaitingLastWin = true;
        _awaitingSince = pr::Time::GameTime();
    } else {
        _isAwaitingLevel = true;
        _awaitingSince = pr::Time::GameTime();
    }
}

void LevelAutoplay::Report(int levelNumber, const std::string& text) {
    const GameSceneManager* scene = _settings.scene.Get();
    const std::string file = scene ? DevLevelFlow::LevelFileName(*scene, levelNumber) : "?";
    const std::string line = fmt::format("level {} ({}): {}", levelNumber, file, text);
    // `std::endl` flushes, so each line can be read while the run goes on.
    if (_settings.out) *_settings.out << line << std::endl;
    pr::Log::Info("autoplay: " + line);
}

void LevelAutoplay::Done(int exitCode) {
    if (_isDone) return;
    // Set before the callback, so a nested or later call cannot report a second exit code.
    _isDone = true;
    if (_settings.onDone) _settings.onDone(exitCode);
}

void LevelAutoplay::OnDestroy() { Unregister(); }

// Reached from both `OnDestroy` and the destructor; the flag makes the second call do nothing.
void LevelAutoplay::Unregister() {
    if (!_isRegistered) return;
    _isRegistered = false;
    MessageExt::UnRegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelWin>(*this);
    if (SolutionPlayer* player = _settings.player.Get())
        player->OnFinished.Remove({this, &LevelAutoplay::OnPlayedHandler});
}
