/*
 * Keeps the one simulation in a file-local pointer: Current makes it, the constructor hooks it
 * into the engine's fixed step and shutdown, and Drop frees it.
 */
#include "platform/world/WorldSimulation.h"

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/world/ColliderComponent.h"
#include "platform/world/RigidbodyComponent.h"
#include "platform/world/RopeSolverComponent.h"

#include <memory>

namespace pr {

namespace {
std::unique_ptr<WorldSimulation> g_simulation;
}

WorldSimulation& WorldSimulation::Current() {
    // Plain new is needed because the constructor is private and std::make_unique could not call
    // it.
    if (!g_simulation) g_simulation.reset(new WorldSimulation(Engine::Current()));
    return *g_simulation;
}

WorldSimulation* WorldSimulation::TryCurrent() { return g_simulation.get(); }

WorldSimulation::WorldSimulation(Engine& engine) : _engine(engine) {
    _stepHook = _engine.Hooks().Add(
        FrameHook::FixedStep, [this] { Step(Time::FixedDeltaTime()); }, kFixedStepOrder);
    // Every scene is gone by the time the shutdown hooks run, so no component still needs the world.
    _shutdownHook = _engine.Hooks().Add(FrameHook::Shutdown, [] { Drop(); });
}

WorldSimulation::~WorldSimulation() = default;

void WorldSimulation::Drop() { g_simulation.reset(); }

void WorldSimulation::Step(float dt) {
    // Counted at the start, so code that runs inside the very first step already reads 1.
    ++_steps;
    // The push comes before the pull, so a transform moved by game code reaches its body before
    // the body's pose is written back.
    _bodies.ForEach([](RigidbodyComponent& body) { body.PushTransformToBody(); });
    _colliders.ForEach([](ColliderComponent& collider) { collider.PushToPhysics(); });
    _physics.Step(dt);
    _bodies.ForEach([](RigidbodyComponent& body) { body.PullBodyToTransform(); });
    _solvers.ForEach([dt](RopeSolverComponent& solver) { solver.Step(dt); });
}

} // namespace pr
