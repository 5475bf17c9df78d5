#pragma once

#include "platform/ropes/IRopeSolver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pr {

class RopeActorComponent;
class RopeColliderComponent;

/// Puts a rope solver on a game object: ropes, colliders and rigid bodies below it (or pointed at
/// it) join it, and the world simulation steps it in every fixed step while the component is
/// enabled, so its reports and events arrive on the main thread inside that fixed step. It also
/// answers which rope component a particle belongs to and which object owns a solver collider.
class RopeSolverComponent : public Component {
public:
    /// The real solver over the world's physics.
    RopeSolverComponent();
    /// Any solver, e.g. a scripted one whose reports a test feeds.
    explicit RopeSolverComponent(std::unique_ptr<IRopeSolver> solver);
    ~RopeSolverComponent() override;

    IRopeSolver& Solver() { return *_solver; }
    const IRopeSolver& Solver() const { return *_solver; }
    /// True once the solver raised its initialised event.
    bool IsInitialized() const { return _initialized; }
    /// Steps finished so far; during a step's reports it still counts the steps before it.
    int64_t CompletedSteps() const { return _completedSteps; }
    /// One step; the world simulation calls it.
    void Step(float dt);

    /// The rope component behind a rope, a particle, or a simplex; null when none.
    RopeActorComponent* ActorOf(RopeHandle rope) const;
    RopeActorComponent* ActorOfParticle(int particle) const;
    RopeActorComponent* ActorOfSimplex(int simplex) const;
    /// The rope collider component behind a solver collider index; null when none.
    RopeColliderComponent* ColliderOf(int colliderIndex) const;

    /// Book-keeping of the components that joined; they call these themselves.
    void Register(RopeActorComponent& actor, RopeHandle rope);
    void Unregister(RopeHandle rope);
    void Register(RopeColliderComponent& collider, int colliderIndex);
    void Unregister(int colliderIndex);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Leave();

    std::unique_ptr<IRopeSolver> _solver;
    std::vector<Ref<RopeActorComponent>> _actors;       // by rope slot
    std::vector<Ref<RopeColliderComponent>> _colliders; // by solver collider index
    int64_t _completedSteps = 0;
    bool _initialized = false;
};

} // namespace pr
