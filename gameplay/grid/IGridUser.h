#pragma once

#include "platform/math/Vector2.h"

/// Something a grid cell holds: the cell places it at its centre and disposes it with the grid.
class IGridUser {
public:
    virtual ~IGridUser() = default;
    /// `center` is the cell's world x and z, `size` its width along x and depth along z.
    virtual void FitToCellCenter(pr::Vector2 center, pr::Vector2 size) = 0;
    virtual void Dispose() = 0;
};
