#pragma once

#include "platform/loop/FrameHooks.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/world/RegisteredList.h"

#include <cstdint>

namespace pr {

class ColliderComponent;
class Engine;
class RigidbodyComponent;
class RopeSolverComponent;

/// The running engine's physics world and the rope solvers on it. Made on first use, it lives
/// until the engine shuts down and runs in the fixed-step hook after the fixed updates and tweens:
/// transforms moved by game code go to their bodies and colliders, the rigid bodies step, the
/// bodies write their poses back to their transforms, then every rope solver steps and raises
/// its reports, all inside that fixed step on the main thread.
class WorldSimulation {
public:
    /// Runs after the other fixed-step work of the frame loop.
    static constexpr int kFixedStepOrder = 100;

    /// The simulation of the running engine; throws std::logic_error when no engine runs.
    static WorldSimulation& Current();
    /// Null when none was made or the engine has shut down.
    static WorldSimulation* TryCurrent();

    ~WorldSimulation();
    WorldSimulation(const WorldSimulation&) = delete;
    WorldSimulation& operator=(const WorldSimulation&) = delete;

    PhysicsWorld& Physics() { return _physics; }
    /// One step of bodies and solvers; the frame loop calls it with the fixed step.
    void Step(float dt);
    int64_t StepCount() const { return _steps; }

    void Add(RigidbodyComponent& body) { _bodies.Add(body); }
    void Remove(RigidbodyComponent& body) { _bodies.Remove(body); }
    void Add(ColliderComponent& collider) { _colliders.Add(collider); }
    void Remove(ColliderComponent& collider) { _colliders.Remove(collider); }
    void Add(RopeSolverComponent& solver) { _solvers.Add(solver); }
    void Remove(RopeSolverComponent& solver) { _solvers.Remove(solver); }

private:
    explicit WorldSimulation(Engine& engine);
    static void Drop();

    Engine& _engine;
    ScopedConnection _stepHook;
    ScopedConnection _shutdownHook;
    PhysicsWorld _physics;
    RegisteredList<RigidbodyComponent> _bodies;
    RegisteredList<ColliderComponent> _colliders;
    RegisteredList<RopeSolverComponent> _solvers;
    int64_t _steps = 0;
};

} // namespace pr
