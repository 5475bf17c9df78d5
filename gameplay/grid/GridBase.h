#pragma once

#include "platform/log/Log.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <cmath>
#include <vector>

/// A rectangular grid of cells lying flat in the world x-z plane: columns along x, rows along z,
/// cells in row-major order (column c, row r at c + r x columns). Its geometry is authored; the
/// object's transform is not consulted.
template <class TCell> class GridBase : public pr::Component {
public:
    /// Authoring: the geometry and a fresh cell for every column and row (at least one of each).
    void Setup(int rows, int columns, pr::Vector2 cellSize, pr::Vector3 gridPivot) {
        if (rows < 1 || columns < 1)
            pr::Log::Error("a grid needs at least one row and one column; it gets one of each");
        _rows = std::max(rows, 1);
        _columns = std::max(columns, 1);
        _cellSize = cellSize;
        _gridPivot = gridPivot;
        _cells.assign(static_cast<size_t>(_rows * _columns), TCell{});
    }

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    pr::Vector2 CellSize() const { return _cellSize; }
    pr::Vector3 GridPivot() const { return _gridPivot; }
    std::vector<TCell>& Cells() { return _cells; }
    TCell& CellAt(int column, int row) { return _cells.at(static_cast<size_t>(column + row * _columns)); }

    /// The grid's flat box at the pivot's height.
    pr::Bounds Bounds() const {
        pr::Vector3 half(_cellSize.x * static_cast<float>(_columns) / 2, 0,
                         _cellSize.y * static_cast<float>(_rows) / 2);
        pr::Bounds box;
        box.center = _gridPivot + half;
        box.extents = half;
        return box;
    }

    /// The cell under a world point; points outside the grid give the nearest edge cell.
    virtual TCell& GetCellByWorldCoords(pr::Vector3 worldCoords) {
        return ClampedCell(ColumnOf(worldCoords.x), RowOf(worldCoords.z));
    }
    /// Drops the cells and destroys the grid's object.
    virtual void Dispose() {
        _cells.clear();
        pr::Destroy(GetGameObject());
    }

protected:
    int ColumnOf(float worldX) const {
        return static_cast<int>(std::floor((worldX - _gridPivot.x) / _cellSize.x));
    }
    int RowOf(float worldZ) const {
        return static_cast<int>(std::floor((worldZ - _gridPivot.z) / _cellSize.y));
    }
    TCell& ClampedCell(int column, int row) {
        return CellAt(std::clamp(column, 0, _columns - 1), std::clamp(row, 0, _rows - 1));
    }

    int _rows = 0;
    int _columns = 0;
    pr::Vector2 _cellSize{1, 1};
    pr::Vector3 _gridPivot;
    std::vector<TCell> _cells;
};
