/*
 * Stores the grid in one flat vector, where each x owns a run of consecutive y cells. Both `at`
 * overloads reach a cell through Index, which checks the two coordinates before it computes the
 * offset.
 */
#pragma once

#include "foundation/utilities/collections/Int2.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

/// A rectangular two-dimensional array: the first dimension is indexed by x, the second by y.
template <class T> class Array2D {
public:
    Array2D() = default;
    Array2D(std::int32_t lengthX, std::int32_t lengthY, const T& fill = T{})
        : _lengthX(lengthX < 0 ? 0 : lengthX), _lengthY(lengthY < 0 ? 0 : lengthY),
          _cells(static_cast<size_t>(_lengthX) * static_cast<size_t>(_lengthY), fill) {}

    std::int32_t GetLength(int dimension) const { return dimension == 0 ? _lengthX : _lengthY; }
    /// Throws std::out_of_range outside the array.
    T& at(std::int32_t x, std::int32_t y) { return _cells.at(Index(x, y)); }
    const T& at(std::int32_t x, std::int32_t y) const { return _cells.at(Index(x, y)); }

private:
    size_t Index(std::int32_t x, std::int32_t y) const {
        // The vector's own check can't replace this one: in a 3 by 4 array, (0, 5) would give
        // offset 5, which is the cell of (1, 1).
        if (!Int2(x, y).CheckIfInBounds({_lengthX, _lengthY}))
            throw std::out_of_range("index outside the array");
        return static_cast<size_t>(x) * static_cast<size_t>(_lengthY) + static_cast<size_t>(y);
    }

    // The lengths must stay declared before `_cells`, since the constructor sizes the vector from
    // them.
    std::int32_t _lengthX = 0;
    std::int32_t _lengthY = 0;
    std::vector<T> _cells;
};
