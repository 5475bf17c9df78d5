#pragma once

#include "platform/math/Vector2.h"

/// One cell of a grid: the world x and z of its centre and its size, set by the level builder.
class Cell {
public:
    virtual ~Cell() = default;

    void Initialize(pr::Vector2 center, pr::Vector2 size) {
        _center = center;
        _size = size;
    }
    pr::Vector2 Center() const { return _center; }
    pr::Vector2 Size() const { return _size; }

protected:
    pr::Vector2 _center;
    pr::Vector2 _size;
};
