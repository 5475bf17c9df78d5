#pragma once

#include "platform/ropes/RopeTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/world/RopeSolverComponent.h"

namespace pr {

class ColliderComponent;

/// Lets the ropes of a solver collide with the physics collider on the same object and be tied
/// to it. It joins the given solver, else the nearest one among the object and its ancestors.
class RopeColliderComponent : public Component {
public:
    explicit RopeColliderComponent(CollisionFilter filter = kDefaultCollisionFilter);
    ~RopeColliderComponent() override;

    /// Joins this solver instead of the nearest one; only before the component wakes.
    void SetSolver(RopeSolverComponent& solver) { _solver = Ref<RopeSolverComponent>(solver); }
    /// The solver's index of this collider (joining on first use); -1 when it cannot join.
    int ColliderIndex();
    RopeSolverComponent* SolverComponent() const { return _solver.Get(); }
    /// The physics collider it wraps.
    ColliderComponent* SourceCollider() const;

protected:
    void Awake() override { ColliderIndex(); }
    void OnDestroy() override { Release(); }

private:
    void Release();

    CollisionFilter _filter;
    Ref<RopeSolverComponent> _solver;
    int _index = -1;
    bool _released = false;
};

} // namespace pr
