/*
 * Turns the rope particles rigidly with the grid while the object lives. The constructor saves the
 * solver's gravity and floor and switches them off, `Carry` follows each solver step, and `Finish`
 * carries the last rotation, lifts the ropes and restores both settings.
 */
#include "gameplay/boosters/RopesTurnWithGrid.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

RopesTurnWithGrid::RopesTurnWithGrid(pr::RopeSolverComponent& solver, PinSlotsGrid& grid)
    : _solver(solver), _grid(grid), _anchor(grid.Bounds().center),
      _lastRotation(grid.GetTransform().Rotation()) {
    pr::IRopeSolver& ropes = solver.Solver();
    _gravity = ropes.Gravity();
    _floorEnabled = ropes.FloorEnabled();
    _floorHeight = ropes.FloorHeight();
    ropes.SetGravity(pr::Vector3::Zero());
    ropes.SetFloor(false, _floorHeight);
    _stepEnded = ropes.StepEnded().Connect([this](const pr::IRopeSolver&, float) { Carry(); });
}

void RopesTurnWithGrid::Carry() {
    pr::RopeSolverComponent* solver = _solver.Get();
    PinSlotsGrid* grid = _grid.Get();
    if (!solver || !grid) return;
    const pr::Quaternion now = grid->GetTransform().Rotation();
    // Only the rotation since the last carry: a grid gone from 30 to 50 degrees about one axis
    // turns the particles by 20.
    const pr::Quaternion turn = now * pr::Quaternion::Inverse(_lastRotation);
    _lastRotation = now;
    pr::IRopeSolver& ropes = solver->Solver();
    for (int i = 0; i < ropes.ParticleCount(); ++i) {
        if (!ropes.ParticleRope(i).IsValid()) continue;
        pr::Vector4 p = ropes.Position(i), v = ropes.Velocity(i);
        pr::Vector3 moved = _anchor + turn * (p.XYZ() - _anchor);
        pr::Vector3 velocity = turn * v.XYZ();
        ropes.SetPosition(i, pr::Vector4(moved, p.w));
        ropes.SetVelocity(i, pr::Vector4(velocity, v.w));
    }
}

void RopesTurnWithGrid::Finish() {
    if (_finished) return;
    _finished = true;
    // Disconnected before the last `Carry`, so no later step turns the ropes again.
    _stepEnded.Disconnect();
    pr::RopeSolverComponent* solver = _solver.Get();
    if (!solver) return;
    Carry();
    pr::IRopeSolver& ropes = solver->Solver();
    // Turned over, the ropes hang under the board by their thickness: the whole stack is lifted
    // back onto it, so no layer passes through another, and set down at rest.
    float lowest = INFINITY;
    for (int i = 0; i < ropes.ParticleCount(); ++i)
        if (ropes.ParticleRope(i).IsValid())
            lowest = std::min(lowest, ropes.Position(i).y - ropes.ParticleRadius(i));
    // A floor at 0 and a lowest point of -0.3 give a lift of 0.3. Ropes already above the floor
    // are not lowered, and with no rope particles `lowest` stays infinite and the lift is 0.
    const float lift = _floorEnabled && std::isfinite(lowest) ? std::max(0.0f, _floorHeight - lowest) : 0.0f;
    for (int i = 0; i < ropes.ParticleCount(); ++i) {
        if (!ropes.ParticleRope(i).IsValid()) continue;
        pr::Vector4 p = ropes.Position(i);
        p.y += lift;
        ropes.SetPosition(i, p);
        ropes.SetVelocity(i, pr::Vector4(0, 0, 0, ropes.Velocity(i).w));
    }
    // Restored only after the lift, so the solver does not meet particles below its floor.
    ropes.SetGravity(_gravity);
    ropes.SetFloor(_floorEnabled, _floorHeight);
}
