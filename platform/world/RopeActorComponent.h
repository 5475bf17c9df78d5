#pragma once

#include "platform/ropes/IRopeSolver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/world/RopeSolverComponent.h"

#include <span>

namespace pr {

/// One simulated rope on a game object: made in its solver from `desc` when the component wakes
/// (along `desc.path`, in world space) and taken out of it when the component is destroyed. It
/// joins the given solver, else the nearest one among the object and its ancestors.
class RopeActorComponent : public Component {
public:
    explicit RopeActorComponent(RopeDesc desc);
    ~RopeActorComponent() override;

    /// Joins this solver instead of the nearest one; only before the component wakes.
    void SetSolver(RopeSolverComponent& solver) { _solver = Ref<RopeSolverComponent>(solver); }
    const RopeDesc& Desc() const { return _desc; }

    /// Whether the rope lives in a solver that still exists.
    bool IsInSolver() const;
    RopeSolverComponent* SolverComponent() const { return _solver.Get(); }
    /// The solver the rope lives in, or null.
    IRopeSolver* Solver() const;
    RopeHandle Handle() const { return _rope; }
    /// Solver indices of the rope's particles in rope order (empty outside a solver).
    std::span<const int> SolverIndices() const;
    std::span<const StructuralElement> Elements() const;
    /// Summed distance along its particles, and the length it would rest at.
    float CurrentLength() const;
    float RestLength() const;
    /// Tears one structural element and rebuilds the rope's constraints.
    bool TearElement(int elementIndex);

protected:
    void Awake() override { Join(); }
    void OnDestroy() override { Release(); }

private:
    void Join();
    void Release();

    RopeDesc _desc;
    Ref<RopeSolverComponent> _solver;
    RopeHandle _rope;
    bool _released = false;
};

} // namespace pr
