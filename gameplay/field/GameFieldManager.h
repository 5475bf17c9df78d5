#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/field/MovesValidator.h"
#include "gameplay/grid/PinSlotsGrid.h"
#include "gameplay/pins/RopePin.h"
#include "gameplay/ropes/RopeComponent.h"
#include "gameplay/slots/PinSlot.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/ropes/IRopeSolver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/tasks/Task.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeSolverComponent.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

struct GameElementsFigureData;
struct RopeColorSchemeData;

/// The level's game field: the move rules of pins between slots, and after every move the check
/// that removes each rope touching no other rope (and, on levels with static pins, no static
/// pin), with the win events when the last rope goes.
class GameFieldManager : public pr::Component {
public:
    /// Fixed steps a moved pin's ropes settle before their contacts are read.
    static constexpr int StepsToStopRopes = 10;
    /// Contacts closer than this count as touching.
    static constexpr double TouchDistance = 0.01;

    /// The field's authored links.
    struct Parts {
        pr::Ref<pr::RopeSolverComponent> ropesSolver;
        pr::Ref<PinSlotsGrid> grid;
        std::vector<pr::Ref<RopeComponent>> ropes;
        float fingerVerticalOffset = 0.15f;
    };

    explicit GameFieldManager(Parts parts);

    /// Stores the camera, hides the board until the ropes are restored and listens to the solver.
    void Initialize(GameCameraComponent& levelCamera);
    void ApplyColorSchemes(const std::vector<RopeColorSchemeData>& ropeSchemes,
                           const std::vector<GameElementsFigureData>& figuresScheme);

    void ProcessTouch(pr::Vector2 pos, bool isStarted);
    void ProcessDrag(pr::Vector2 drag, pr::Vector2 pos);
    virtual void StartMove(PinSlot& slot, RopePin& pin, pr::Vector2 pos);
    void FinishMove();
    /// Puts a held pin back into its start slot, with no check and no toggling after it.
    void CancelMove();
    void LockGameFieldInput(bool isLocked) { _isInputLocked = isLocked; }
    bool IsInputLocked() const { return _isInputLocked; }
    void Flip(float animationTime, std::function<void()> onComplete);
    pr::Bounds GameGridBounds() const;
    pr::CameraComponent* Camera() const;
    void SetRopesOutlineBounceAnimationActive(bool isActive);
    void OnPinMoveFinishHandler(RopePin& pin, bool isMovedAtTheSameSlot);

    /// Asks for a free-rope check (awaitable; callers start it without waiting). A request while
    /// a check runs is kept and run once the board is still.
    pr::Task<void> CheckFreeRopes();
    void OnRopesCollisionHandler(const pr::IRopeSolver& solver, std::span<const pr::SolverContact> contacts);
    void OnRopesCollisionWithWorldHandler(const pr::IRopeSolver& solver,
                                          std::span<const pr::SolverContact> contacts);
    virtual void FindAndRemoveFreeRopes();
    bool CheckIsWin();
    void OnRopeFullyTearedHandler(RopeComponent& rope);
    bool IsAnyRopesAnimating() const;
    bool IsAnyRopeMovingOrAnimated() const;
    /// The rope under a screen point, answered after the solver step that runs the query.
    pr::Task<pr::Ref<pr::RopeActorComponent>> TryRaycastRope(pr::Vector2 pos);
    void OnRaycastResults(const pr::IRopeSolver& solver, std::span<const pr::QueryResult> results);
    void Dispose();

    Event<> OnAllRopesRemoved;
    Event<> OnLastRopeRemoveAnimationComplete;
    Event<> OnFirstMove;

    PinSlotsGrid* Grid() const { return _grid.Get(); }
    pr::RopeSolverComponent* RopesSolver() const { return _ropesSolver.Get(); }
    GameCameraComponent* LevelCamera() const { return _levelCamera.Get(); }
    const std::vector<pr::Ref<RopeComponent>>& Ropes() const { return _ropes; }
    RopePin* SelectedPin() const { return _selectedPin.Get(); }
    PinSlot* StartSlot() const { return _startSlot.Get(); }
    PinSlot* SelectedSlot() const { return _selectedSlot.Get(); }
    bool IsFirstMove() const { return _isFirstMove; }
    /// How far along z the finger ray's origin is moved from the touched point.
    float FingerVerticalOffset() const { return _fingerVerticalOffset; }
    /// No check is waiting, reading contacts or about to run its pass, and none is kept for later.
    bool IsCheckIdle() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static pr::Task<void> RunCheck(pr::Ref<GameFieldManager> self);
    static pr::Task<void> OnSolverInitialized(pr::Ref<GameFieldManager> self);
    static pr::Task<pr::Ref<pr::RopeActorComponent>> RaycastRope(pr::Ref<GameFieldManager> self,
                                                                 pr::Vector2 pos);
    void OnSolverInitializedHandler(const pr::IRopeSolver& solver);
    void OnSolverSimulationEnd(const pr::IRopeSolver& solver, float dt);
    /// The camera ray through a screen point, its origin moved by the finger offset along z.
    std::optional<pr::Ray> FingerRay(pr::Vector2 pos) const;
    PinSlot* HitSlot(const pr::Ray& ray) const;
    void ClearMove();
    bool IsAnyCheckFlagSet() const;
    void StartPendingCheckWhenStill();
    const pr::Transform* RopeRootOfSimplex(int simplex) const;
    bool IsOnBoard(const pr::Transform* root) const;
    bool HasCollided(const pr::Transform* root) const;
    void MarkCollided(const pr::Transform* root);
    bool AllRopesCollided() const;
    void RemoveRopes(std::vector<pr::Ref<RopeComponent>> ropes, bool isWin);
    void ResetRaycastResult();
    void RemoveSolverHandlers();

    pr::Ref<pr::RopeSolverComponent> _ropesSolver;
    pr::Ref<PinSlotsGrid> _grid;
    std::vector<pr::Ref<RopeComponent>> _ropes;
    float _fingerVerticalOffset;
    /// Roots of the ropes found touching in the last contact check.
    std::vector<const pr::Transform*> _ropesThatCollided;
    std::vector<pr::Ref<RopeComponent>> _ropesToRemove;
    pr::Ref<GameCameraComponent> _levelCamera;
    MovesValidator _validator;
    pr::Ref<RopePin> _selectedPin;
    pr::Ref<PinSlot> _startSlot;
    pr::Ref<PinSlot> _selectedSlot;
    bool _containsStaticPin = false;
    bool _isWaitingFramesToStopRopes = false;
    bool _isNeedToCheckFreeRopes = false;
    bool _isNeedToCheckSimplexPairCollisions = false;
    bool _isNeedToCheckSimplexColliderCollisions = false;
    bool _isInputLocked = false;
    bool _isFirstMove = true;
    int _raycastQueryIndex = -1;
    pr::QueryResult _raycastResult;

    /// A check asked for while another ran, or a pass skipped while something moved.
    bool _isCheckRequestPending = false;
    /// Collided roots that belong to ropes still on the board.
    size_t _collidedOnBoard = 0;
    /// Steps the solver had finished when the pending rope query was asked.
    int64_t _raycastIssuedAtStep = -1;
    pr::ScopedConnection _particleContactsConnection;
    pr::ScopedConnection _colliderContactsConnection;
    pr::ScopedConnection _queryResultsConnection;
    pr::ScopedConnection _initializedConnection;
    pr::ScopedConnection _stepEndedConnection;
};
