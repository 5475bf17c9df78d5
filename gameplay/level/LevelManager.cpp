/*
 * Runs one level from its wiring to its reported outcome. Input, timer, field and boosters reach
 * it through events, while Tick drives the boosters and the countdown. A win begins when the field
 * reports its last rope removed, a loss when the timer completes; each ends in a coroutine that
 * waits for the board and for a pause before raising OnLevelFinished. Both paths share
 * _isLevelFinished, so a win that has begun cancels a waiting loss, and AddBonusTime clears it to
 * reopen a lost level.
 */
#include "gameplay/level/LevelManager.h"

#include "foundation/ui/UI.h"
#include "foundation/utilities/log/QDLog.h"
#include "gameplay/field/TutorialGameFieldManager.h"
#include "platform/loop/Time.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"

#include <any>

// Only takes over the parts. Nothing is subscribed or started before Initialize, which also copes
// with missing parts.
LevelManager::LevelManager(Parts parts)
    : _time(parts.time), _levelCamera(std::move(parts.levelCamera)),
      _inputManager(std::move(parts.inputManager)), _gameFieldManager(std::move(parts.gameFieldManager)),
      _colorSchemesManager(std::move(parts.colorSchemesManager)),
      _boostersManager(std::move(parts.boostersManager)) {}

void LevelManager::Initialize(int levelNumber) {
    if (_isInitialized) {
        QDLog::LogWarning("LevelManager: the level is already initialised");
        return;
    }
    // Set before any wiring, so a repeated call returns above and cannot subscribe the handlers
    // twice or restart the countdown.
    _isInitialized = true;
    if (!_gameFieldManager) QDLog::LogError("LevelManager: the level has no game field; it cannot be played");
    SubscribeInput();
    GameCameraComponent* camera = _levelCamera.Get();
    if (_gameFieldManager && camera) _gameFieldManager->Initialize(*camera);
    if (!camera) QDLog::LogError("LevelManager: the level has no camera");
    ApplyColorSchemes(levelNumber);
    if (_gameFieldManager) {
        // The event pointer is null once the field component is gone, so each one is tested before
        // use.
        if (Event<>* removed = _gameFieldManager->OnAllRopesRemoved())
            removed->Add({this, &LevelManager::OnAllRopesRemovedHandler});
        if (Event<>* firstMove = _gameFieldManager->OnFirstMove())
            firstMove->Add({this, &LevelManager::OnFirstMoveHandler});
    }
    if (camera) camera->FocusCamera();
    _levelTimer->OnTimerComplete().Add({this, &LevelManager::OnTimerCompleteHandler});
    // Sets and reports the full time, but it does not run down yet: Tick passes frames to the
    // timer only after the first move.
    _levelTimer->StartTimer(_time);
    if (_boostersManager) {
        // Comes last because the boosters work on the initialised field and the running timer. The
        // field pointer is null when the level has no field.
        _boostersManager->Initialize(_gameFieldManager ? _gameFieldManager->Field() : nullptr, _levelTimer);
        SubscribeBoosters();
    }
}

void LevelManager::SubscribeInput() {
    SimpleInputManager* input = _inputManager.Get();
    if (!input) return;
    input->OnTouchBegin.Add({this, &LevelManager::OnTouchBeginHandler});
    input->OnDrag.Add({this, &LevelManager::OnDragHandler});
    input->OnTouchFinish.Add({this, &LevelManager::OnTouchFinishHandler});
}

// Mirrors SubscribeInput pair by pair; a handler added there but not removed here could be called
// on a destroyed level.
void LevelManager::UnsubscribeInput() {
    SimpleInputManager* input = _inputManager.Get();
    if (!input) return;
    input->OnTouchBegin.Remove({this, &LevelManager::OnTouchBeginHandler});
    input->OnDrag.Remove({this, &LevelManager::OnDragHandler});
    input->OnTouchFinish.Remove({this, &LevelManager::OnTouchFinishHandler});
}

void LevelManager::ApplyColorSchemes(int levelNumber) {
    const ColorSchemesManager* colors = _colorSchemesManager.Get();
    // Missing colours or a missing field skip this step without stopping the rest of Initialize.
    if (!colors || !_gameFieldManager) return;
    _gameFieldManager->ApplyColorSchemes(colors->GetActiveRopesColorScheme(levelNumber),
                                         colors->GetFiguresScheme());
}

// The caller must have checked that _boostersManager exists; only the events are tested here.
void LevelManager::SubscribeBoosters() {
    if (auto* started = _boostersManager->OnBoosterActivationStarted())
        started->Add({this, &LevelManager::RelayBoosterActivationStarted});
    if (auto* activated = _boostersManager->OnBoosterActivationComplete())
        activated->Add({this, &LevelManager::RelayBoosterActivationComplete});
    if (auto* complete = _boostersManager->OnBoosterComplete())
        complete->Add({this, &LevelManager::RelayBoosterComplete});
}

void LevelManager::UnsubscribeBoosters() {
    if (auto* started = _boostersManager->OnBoosterActivationStarted())
        started->Remove({this, &LevelManager::RelayBoosterActivationStarted});
    if (auto* activated = _boostersManager->OnBoosterActivationComplete())
        activated->Remove({this, &LevelManager::RelayBoosterActivationComplete});
    if (auto* complete = _boostersManager->OnBoosterComplete())
        complete->Remove({this, &LevelManager::RelayBoosterComplete});
}

// Removes all three field handlers whatever the level's progress. The animation handler is added
// only after the last rope is removed, so on a level left early it was never there.
void LevelManager::UnsubscribeField() {
    if (Event<>* removed = _gameFieldManager->OnAllRopesRemoved())
        removed->Remove({this, &LevelManager::OnAllRopesRemovedHandler});
    if (Event<>* firstMove = _gameFieldManager->OnFirstMove())
        firstMove->Remove({this, &LevelManager::OnFirstMoveHandler});
    if (Event<>* animated = _gameFieldManager->OnLastRopeRemoveAnimationComplete())
        animated->Remove({this, &LevelManager::OnLastRopeRemoveAnimationCompleteHandler});
}

void LevelManager::Tick(float deltaTime) {
    if (_isLevelFinished) return;
    // Boosters go before the timer, so a timer pause they set or lift already counts for this
    // frame's countdown.
    if (_boostersManager) _boostersManager->Tick(deltaTime);
    if (_isFirstMoveMade) _levelTimer->Tick(deltaTime);
}

void LevelManager::OnTouchBeginHandler(pr::Vector2 pos) {
    // Boosters get the touch even while the game is paused; the field does not.
    if (_boostersManager) _boostersManager->ProcessTouch(pos, true);
    if (_gameFieldManager && !_isGamePaused) _gameFieldManager->ProcessTouch(pos, true);
}

void LevelManager::OnDragHandler(pr::Vector2 delta, pr::Vector2 pos) {
    if (_gameFieldManager && !_isGamePaused) _gameFieldManager->ProcessDrag(delta, pos);
}

void LevelManager::OnTouchFinishHandler(pr::Vector2 pos) {
    // A pin already held is dropped normally, also while paused.
    if (_gameFieldManager) _gameFieldManager->ProcessTouch(pos, false);
}

// StartTimer also lifts a timer pause, and clearing _isLevelFinished lets Tick run again. Both
// come before BeginWin, which sets the flag once more if the board is already empty.
void LevelManager::AddBonusTime(float time) {
    _levelTimer->StartTimer(time);
    _isLevelFinished = false;
    if (_gameFieldManager) _gameFieldManager->LockGameFieldInput(false);
    // The last rope may have left after the loss was reported; nothing would ever report the win
    // of the empty board, so it is reported now.
    if (_areAllRopesRemoved && !_isWinStarted) BeginWin();
}

void LevelManager::ProcessBoosterWindowOpened() {
    MakeFirstMove();
    if (_gameFieldManager) _gameFieldManager->LockGameFieldInput(true);
}

void LevelManager::CancelActivatedBooster(const std::string& id) {
    if (_boostersManager) _boostersManager->CancelBooster(id);
    // Releases the lock that ProcessBoosterWindowOpened put on the field.
    if (_gameFieldManager) _gameFieldManager->LockGameFieldInput(false);
}

void LevelManager::ActivateBooster(const std::string& id) {
    if (_boostersManager) {
        _boostersManager->ActivateBooster(id);
    } else {
        QDLog::LogWarningFormat("LevelManager: the level has no boosters; \"{}\" is not activated", id);
    }
}

pr::Bounds LevelManager::GridBounds() const {
    return _gameFieldManager ? _gameFieldManager->GameGridBounds() : pr::Bounds{};
}

// The leading :: names the class, because inside LevelManager the plain name means this method.
// The cast of a null field gives null, so a field that is gone needs no extra test.
TutorialGameFieldManager* LevelManager::TutorialGameFieldManager() const {
    return _gameFieldManager ? dynamic_cast<::TutorialGameFieldManager*>(_gameFieldManager->Field())
                             : nullptr;
}

void LevelManager::OnFirstMoveHandler() { MakeFirstMove(); }

// Reached from the field's event or from a booster overlay, whichever is first. The flag starts
// the countdown in Tick, and the field's event is then no longer needed.
void LevelManager::MakeFirstMove() {
    if (_isFirstMoveMade) return;
    _isFirstMoveMade = true;
    if (!_gameFieldManager) return;
    if (Event<>* firstMove = _gameFieldManager->OnFirstMove())
        firstMove->Remove({this, &LevelManager::OnFirstMoveHandler});
}

bool LevelManager::IsBoardBusy() const {
    return _gameFieldManager &&
           (_gameFieldManager->IsAnyRopesAnimating() || _gameFieldManager->IsBoardSettling());
}

// Time running out does not yet lose the level. Input is locked before the held pin is put back,
// so no new move starts while LoseWait lets the board come to rest.
void LevelManager::OnTimerCompleteHandler() {
    if (_gameFieldManager) {
        _gameFieldManager->LockGameFieldInput(true);
        _gameFieldManager->CancelMove();
    }
    pr::Forget(LoseWait(pr::Ref<LevelManager>(this)), pr::Ref<pr::SceneObject>(this));
}

// The level is passed as a Ref by value, so the coroutine keeps its own copy across each co_await.
pr::Task<void> LevelManager::LoseWait(pr::Ref<LevelManager> self) {
    // A rope that is about to leave must still be able to win the level, so the loss also waits
    // for a pending free-rope check and moving pins, up to a bound.
    const double settleBound = pr::Time::GameTime() + MaxSettleWaitSeconds;
    bool isBoundReported = false;
    while (true) {
        const bool isBoundReached = pr::Time::GameTime() >= settleBound;
        const bool isBusy = self->IsBoardBusy();
        if (isBusy && isBoundReached && !isBoundReported) {
            isBoundReported = true;
            QDLog::LogErrorFormat("LevelManager: the board did not settle within {} s; the time is up",
                                  MaxSettleWaitSeconds);
        }
        // Goes on once the game is not paused and the board is idle or the bound is reached. If
        // the time runs out at game time 60, the bound is 65: a board still busy then no longer
        // delays the loss, but a pause still does, however long.
        if (!(isBusy && !isBoundReached) && !self->_isGamePaused) break;
        co_await pr::NextFrame();
    }
    // One more frame leaves room for a last rope's removal to be reported before the loss is
    // decided.
    co_await pr::NextFrame();
    // BeginWin may have set the flag during the wait; the win then stands and the loss is dropped.
    if (self->_isLevelFinished) co_return;
    // Set before the event: a listener may call AddBonusTime at once, and setting the flag
    // afterwards would finish the reopened level again.
    self->_isLevelFinished = true;
    self->OnLevelFinished.Invoke(false, OutOfTimeReason);
}

void LevelManager::OnAllRopesRemovedHandler() {
    // A repeated report must not add the animation handler a second time.
    if (_areAllRopesRemoved) return;
    _areAllRopesRemoved = true;
    if (Event<>* animated = _gameFieldManager->OnLastRopeRemoveAnimationComplete())
        animated->Add({this, &LevelManager::OnLastRopeRemoveAnimationCompleteHandler});
    // After a reported loss the win waits for keep playing (AddBonusTime).
    if (!_isLevelFinished) BeginWin();
}

// Setting _isLevelFinished first stops the countdown and makes a LoseWait still under way give up.
void LevelManager::BeginWin() {
    _isLevelFinished = true;
    _isWinStarted = true;
    if (UI* ui = UI::Instance()) ui->OpenScreen(EmptyScreenId, std::any{});
    // When the win was held back by a loss, the animation may have ended already and its handler
    // is gone, so the wait has to start from here.
    if (_isLastRopeRemoveAnimationComplete) StartWinWait();
}

void LevelManager::OnLastRopeRemoveAnimationCompleteHandler() {
    if (Event<>* animated = _gameFieldManager->OnLastRopeRemoveAnimationComplete())
        animated->Remove({this, &LevelManager::OnLastRopeRemoveAnimationCompleteHandler});
    // Recorded even when no win has started, as after a loss, so that a later BeginWin knows the
    // animation is over.
    _isLastRopeRemoveAnimationComplete = true;
    if (_isWinStarted) StartWinWait();
}

void LevelManager::StartWinWait() {
    // BeginWin and the animation handler both lead here; the flag lets a single WinWait run, so
    // the win is raised once.
    if (_isWinWaitStarted) return;
    _isWinWaitStarted = true;
    pr::Forget(WinWait(pr::Ref<LevelManager>(this)), pr::Ref<pr::SceneObject>(this));
}

// Has no time bound, unlike LoseWait: the win is held for as long as ropes animate or the game is
// paused.
pr::Task<void> LevelManager::WinWait(pr::Ref<LevelManager> self) {
    while (self->_gameFieldManager->IsAnyRopesAnimating() || self->_isGamePaused)
        co_await pr::NextFrame();
    self->OnLevelFinished.Invoke(true, "");
}

// Handlers are removed before each Dispose, so nothing raised while disposing comes back to this
// level. The timer is shared through LevelTimer() and may outlive the level, so its handler must
// go too.
void LevelManager::OnDestroy() {
    UnsubscribeInput();
    _levelTimer->OnTimerComplete().Remove({this, &LevelManager::OnTimerCompleteHandler});
    if (_gameFieldManager) {
        UnsubscribeField();
        _gameFieldManager->Dispose();
    }
    if (_boostersManager) {
        UnsubscribeBoosters();
        _boostersManager->Dispose();
    }
}
