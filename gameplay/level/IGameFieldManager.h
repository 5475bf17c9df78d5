#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"

#include <vector>

class GameCameraComponent;
class GameFieldManager;
struct GameElementsFigureData;
struct RopeColorSchemeData;

/// What the level controller needs of the level's game field: it starts it, forwards the pointer,
/// locks it when time runs out, and listens for the first move and for the last rope leaving.
class IGameFieldManager {
public:
    virtual ~IGameFieldManager() = default;

    virtual void Initialize(GameCameraComponent& levelCamera) = 0;
    virtual void ApplyColorSchemes(const std::vector<RopeColorSchemeData>& ropeSchemes,
                                   const std::vector<GameElementsFigureData>& figuresScheme) = 0;
    virtual void ProcessTouch(pr::Vector2 pos, bool isStarted) = 0;
    virtual void ProcessDrag(pr::Vector2 drag, pr::Vector2 pos) = 0;
    virtual void LockGameFieldInput(bool isLocked) = 0;
    /// Puts a held pin back where it came from.
    virtual void CancelMove() = 0;
    virtual bool IsAnyRopesAnimating() const = 0;
    /// A free-rope check is asked for or under way, or a pin is still moving: ropes may still leave.
    virtual bool IsBoardSettling() const = 0;
    virtual pr::Bounds GameGridBounds() const = 0;
    virtual void Dispose() = 0;

    /// None once the field is gone.
    virtual Event<>* OnFirstMove() = 0;
    virtual Event<>* OnAllRopesRemoved() = 0;
    virtual Event<>* OnLastRopeRemoveAnimationComplete() = 0;
    /// The field component itself (the boosters and the tutorial work on it); none for a stand-in.
    virtual GameFieldManager* Field() const = 0;
};
