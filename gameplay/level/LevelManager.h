#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/colors/ColorSchemesManager.h"
#include "gameplay/input/SimpleInputManager.h"
#include "gameplay/level/IBoostersManager.h"
#include "gameplay/level/IGameFieldManager.h"
#include "gameplay/level/SimpleTimer.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>

class IGameBooster;
class TutorialGameFieldManager;

/// The controller on the root of every level object: it wires the level's parts together, ticks
/// the boosters and the countdown, and decides once whether the level is won or lost.
class LevelManager : public pr::Component {
public:
    /// The screen shown while the last ropes leave the board.
    static constexpr const char* EmptyScreenId = "EmptyScreen";
    static constexpr const char* OutOfTimeReason = "OutOfTime";
    /// The longest a loss waits for ropes that are still settling or animating before it is reported.
    static constexpr double MaxSettleWaitSeconds = 5.0;

    /// The level's authored parts; the field and the booster manager are reached through links.
    struct Parts {
        /// The level's time in seconds.
        float time = 10;
        pr::Ref<GameCameraComponent> levelCamera;
        pr::Ref<SimpleInputManager> inputManager;
        std::unique_ptr<IGameFieldManager> gameFieldManager;
        pr::Ref<ColorSchemesManager> colorSchemesManager;
        /// None on levels that carry no boosters.
        std::unique_ptr<IBoostersManager> boostersManager;
    };

    explicit LevelManager(Parts parts);

    /// Wires input, field, colours, camera, timer and boosters; called once by the level loader
    /// after it creates the level object.
    void Initialize(int levelNumber);
    /// One level frame: the boosters, then the countdown once the first move is made.
    void Tick(float deltaTime);
    /// Keep playing: the countdown is set to `time` (not added to what was left) and the field
    /// takes input again.
    void AddBonusTime(float time);
    /// A booster overlay opened: it counts as the first move and locks the field.
    void ProcessBoosterWindowOpened();
    void CancelActivatedBooster(const std::string& id);
    void ActivateBooster(const std::string& id);
    void NotifyGamePause(bool isPaused) { _isGamePaused = isPaused; }

    const std::shared_ptr<SimpleTimer>& LevelTimer() const { return _levelTimer; }
    pr::Bounds GridBounds() const;
    /// The field when the level is a tutorial level, else none.
    ::TutorialGameFieldManager* TutorialGameFieldManager() const;
    GameCameraComponent* LevelCamera() const { return _levelCamera.Get(); }
    bool IsLevelFinished() const { return _isLevelFinished; }
    bool IsFirstMoveMade() const { return _isFirstMoveMade; }

    /// The outcome (isWin, reason); raised once per outcome.
    Event<bool, const std::string&> OnLevelFinished;
    Event<IGameBooster&> OnBoosterActivationStarted;
    Event<IGameBooster&> OnBoosterActivationComplete;
    Event<IGameBooster&> OnBoosterComplete;

protected:
    void OnDestroy() override;

private:
    static pr::Task<void> LoseWait(pr::Ref<LevelManager> self);
    static pr::Task<void> WinWait(pr::Ref<LevelManager> self);

    void SubscribeInput();
    void UnsubscribeInput();
    void ApplyColorSchemes(int levelNumber);
    void SubscribeBoosters();
    void UnsubscribeBoosters();
    void UnsubscribeField();

    void OnTouchBeginHandler(pr::Vector2 pos);
    void OnDragHandler(pr::Vector2 delta, pr::Vector2 pos);
    void OnTouchFinishHandler(pr::Vector2 pos);
    void OnFirstMoveHandler();
    void OnAllRopesRemovedHandler();
    void OnLastRopeRemoveAnimationCompleteHandler();
    void OnTimerCompleteHandler();
    void RelayBoosterActivationStarted(IGameBooster& booster) { OnBoosterActivationStarted.Invoke(booster); }
    void RelayBoosterActivationComplete(IGameBooster& booster) {
        OnBoosterActivationComplete.Invoke(booster);
    }
    void RelayBoosterComplete(IGameBooster& booster) { OnBoosterComplete.Invoke(booster); }

    void MakeFirstMove();
    void BeginWin();
    void StartWinWait();
    /// Ropes may still leave the board: one is animating, a check is pending or a pin moves.
    bool IsBoardBusy() const;

    float _time;
    pr::Ref<GameCameraComponent> _levelCamera;
    pr::Ref<SimpleInputManager> _inputManager;
    std::unique_ptr<IGameFieldManager> _gameFieldManager;
    pr::Ref<ColorSchemesManager> _colorSchemesManager;
    std::unique_ptr<IBoostersManager> _boostersManager;
    std::shared_ptr<SimpleTimer> _levelTimer = std::make_shared<SimpleTimer>();
    bool _isLevelFinished = false;
    bool _isGamePaused = false;
    bool _isFirstMoveMade = false;

    bool _isInitialized = false;
    /// The last rope has left the field's list (possibly after a loss was reported).
    bool _areAllRopesRemoved = false;
    bool _isLastRopeRemoveAnimationComplete = false;
    /// The level is on its way to the win: the empty screen is up and the win wait follows.
    bool _isWinStarted = false;
    bool _isWinWaitStarted = false;
};
