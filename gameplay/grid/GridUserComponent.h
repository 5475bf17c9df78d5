#pragma once

#include "gameplay/grid/IGridUser.h"
#include "platform/scene/Component.h"

/// A grid user that is a scene object: it stands at its cell's centre on the board's plane and
/// leaves with its object.
class GridUserComponent : public pr::Component, public IGridUser {
public:
    /// World position (center.x, 0, center.y) and unit local scale.
    void FitToCellCenter(pr::Vector2 center, pr::Vector2 size) override;
    /// Destroys the object.
    void Dispose() override;
};
