#pragma once

#include "gameplay/grid/PinSlotsGrid.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/world/RopeSolverComponent.h"

#include <memory>

/// While the grid of pins turns over, the ropes on it turn with it: after every solver step they
/// are carried by the grid's rotation since the step before, about the grid's centre, with the
/// floor and gravity off. Left to the solver, the board's floor holds the ropes while their pins
/// swing under it and the turning pins drag them into a knot in the middle of the board. Turned
/// over, the ropes lie in the reverse order of their layers, the lowest back on the floor.
class RopesTurnWithGrid {
public:
    RopesTurnWithGrid(pr::RopeSolverComponent& solver, PinSlotsGrid& grid);
    ~RopesTurnWithGrid() { Finish(); }
    RopesTurnWithGrid(const RopesTurnWithGrid&) = delete;
    RopesTurnWithGrid& operator=(const RopesTurnWithGrid&) = delete;

    /// The turn is over: the last of it carried, the ropes set down on the floor at rest, the
    /// floor and gravity back. Once only.
    void Finish();

private:
    void Carry();

    pr::Ref<pr::RopeSolverComponent> _solver;
    pr::Ref<PinSlotsGrid> _grid;
    pr::Vector3 _anchor;
    pr::Quaternion _lastRotation;
    pr::Vector3 _gravity;
    bool _floorEnabled = true;
    float _floorHeight = 0;
    bool _finished = false;
    pr::ScopedConnection _stepEnded;
};
