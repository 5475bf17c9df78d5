/*
 * Lets the level controller reach the field component through an interface it can own, while the
 * component itself is held only by reference. Field() resolves that reference on each call and can
 * give null, so callers have to check the result.
 */
#pragma once

#include "gameplay/field/GameFieldManager.h"
#include "gameplay/level/IGameFieldManager.h"
#include "platform/scene/Ref.h"

/// The level controller's link to the level's `GameFieldManager` component; it does nothing once
/// the component is gone.
class GameFieldManagerLink : public IGameFieldManager {
public:
    explicit GameFieldManagerLink(pr::Ref<GameFieldManager> field) : _field(std::move(field)) {}

    void Initialize(GameCameraComponent& levelCamera) override;
    void ApplyColorSchemes(const std::vector<RopeColorSchemeData>& ropeSchemes,
                           const std::vector<GameElementsFigureData>& figuresScheme) override;
    void ProcessTouch(pr::Vector2 pos, bool isStarted) override;
    void ProcessDrag(pr::Vector2 drag, pr::Vector2 pos) override;
    void LockGameFieldInput(bool isLocked) override;
    void CancelMove() override;
    bool IsAnyRopesAnimating() const override;
    bool IsBoardSettling() const override;
    pr::Bounds GameGridBounds() const override;
    void Dispose() override;
    Event<>* OnFirstMove() override;
    Event<>* OnAllRopesRemoved() override;
    Event<>* OnLastRopeRemoveAnimationComplete() override;
    GameFieldManager* Field() const override { return _field.Get(); }

private:
    // Resolved with Get() when needed; a raw pointer kept here would dangle once the component is
    // destroyed.
    pr::Ref<GameFieldManager> _field;
};
