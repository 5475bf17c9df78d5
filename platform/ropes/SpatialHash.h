#pragma once

#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace pr {

/// A uniform grid over points, stored as a hash table sorted by bucket (counting sort), so a
/// build costs two passes and no allocation once warm. Points live in cells of `cellSize`; a
/// pair search visits each pair of points in the same or neighbouring cells exactly once, in an
/// order fixed by the input order.
class SpatialHash {
public:
    struct Cell {
        std::int32_t x = 0, y = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };

    /// Hashes the points `ids` (indices into `positions`).
    void Build(std::span<const int> ids, std::span<const Vector4> positions, float cellSize);

    int Count() const { return static_cast<int>(_sortedIds.size()); }
    float CellSize() const { return _cellSize; }

    /// Calls `fn(idA, idB)` for every pair of points whose cells touch (each pair once).
    template <typename Fn> void ForEachNeighbourPair(Fn&& fn) const;
    /// Calls `fn(id)` for every point whose cell overlaps the box [lo, hi].
    template <typename Fn> void ForEachInBox(const Vector3& lo, const Vector3& hi, Fn&& fn) const;

private:
    /// Cell coordinates stay within +-kCellLimit, so neighbour offsets and box walks never overflow.
    static constexpr std::int32_t kCellLimit = 1 << 29;
    static std::int32_t CellCoordinate(float scaled) {
        // Far-off points share the outermost cells; NaN goes to the far corner, where it meets
        // only other such points.
        if (!(scaled < static_cast<float>(kCellLimit))) return kCellLimit;
        if (!(scaled > -static_cast<float>(kCellLimit))) return -kCellLimit;
        return static_cast<std::int32_t>(std::floor(scaled));
    }
    Cell CellOf(const Vector4& p) const {
        return {CellCoordinate(p.x * _inverseCell), CellCoordinate(p.y * _inverseCell),
                CellCoordinate(p.z * _inverseCell)};
    }
    std::uint32_t Bucket(const Cell& c) const {
        auto h = static_cast<std::uint32_t>(c.x) * 73856093u ^ static_cast<std::uint32_t>(c.y) * 19349663u ^
                 static_cast<std::uint32_t>(c.z) * 83492791u;
        return h & _mask;
    }
    template <typename Fn> void VisitCell(const Cell& c, Fn&& fn) const;

    float _cellSize = 1, _inverseCell = 1;
    std::uint32_t _mask = 0;
    Cell _lo, _hi; // occupied cell range
    std::vector<std::uint32_t> _bucketStart;
    std::vector<int> _sortedIds;
    std::vector<Cell> _sortedCells;
    std::vector<Cell> _cellScratch;
    std::vector<std::uint32_t> _fill;
};

template <typename Fn> void SpatialHash::VisitCell(const Cell& c, Fn&& fn) const {
    std::uint32_t b = Bucket(c);
    for (std::uint32_t k = _bucketStart[b], end = _bucketStart[b + 1]; k < end; ++k)
        if (_sortedCells[k] == c) fn(k);
}

template <typename Fn> void SpatialHash::ForEachNeighbourPair(Fn&& fn) const {
    // Half of the 26 neighbours (those after the cell in x, y, z order) plus the cell itself.
    static constexpr std::int8_t kHalf[13][3] = {{1, -1, -1}, {1, -1, 0}, {1, -1, 1}, {1, 0, -1}, {1, 0, 0},
                                                 {1, 0, 1},   {1, 1, -1}, {1, 1, 0},  {1, 1, 1},  {0, 1, -1},
                                                 {0, 1, 0},   {0, 1, 1},  {0, 0, 1}};
    const std::uint32_t count = static_cast<std::uint32_t>(_sortedIds.size());
    // Points of one cell lie together, so each cell looks up each neighbour cell once.
    for (std::uint32_t start = 0; start < count;) {
        const Cell c = _sortedCells[start];
        std::uint32_t end = start + 1;
        while (end < count && _sortedCells[end] == c)
            ++end;
        for (std::uint32_t i = start; i < end; ++i)
            for (std::uint32_t j = i + 1; j < end; ++j)
                fn(_sortedIds[i], _sortedIds[j]);
        for (const auto& o : kHalf) {
            Cell n{c.x + o[0], c.y + o[1], c.z + o[2]};
            if (n.x > _hi.x || n.y < _lo.y || n.y > _hi.y || n.z < _lo.z || n.z > _hi.z) continue;
            std::uint32_t b = Bucket(n);
            std::uint32_t k = _bucketStart[b], bucketEnd = _bucketStart[b + 1];
            while (k < bucketEnd && !(_sortedCells[k] == n))
                ++k;
            for (; k < bucketEnd && _sortedCells[k] == n; ++k)
                for (std::uint32_t i = start; i < end; ++i)
                    fn(_sortedIds[i], _sortedIds[k]);
        }
        start = end;
    }
}

template <typename Fn> void SpatialHash::ForEachInBox(const Vector3& lo, const Vector3& hi, Fn&& fn) const {
    if (_sortedIds.empty()) return;
    Cell a = CellOf(Vector4(lo, 0)), b = CellOf(Vector4(hi, 0));
    a = {std::max(a.x, _lo.x), std::max(a.y, _lo.y), std::max(a.z, _lo.z)};
    b = {std::min(b.x, _hi.x), std::min(b.y, _hi.y), std::min(b.z, _hi.z)};
    if (a.x > b.x || a.y > b.y || a.z > b.z) return;
    double cells = double(b.x - a.x + 1) * double(b.y - a.y + 1) * double(b.z - a.z + 1);
    if (cells > double(_sortedIds.size())) {
        // A box larger than the crowd: walking the points is cheaper than walking the cells.
        for (std::size_t k = 0; k < _sortedIds.size(); ++k) {
            const Cell& c = _sortedCells[k];
            if (c.x >= a.x && c.x <= b.x && c.y >= a.y && c.y <= b.y && c.z >= a.z && c.z <= b.z)
                fn(_sortedIds[k]);
        }
        return;
    }
    for (std::int32_t x = a.x; x <= b.x; ++x)
        for (std::int32_t y = a.y; y <= b.y; ++y)
            for (std::int32_t z = a.z; z <= b.z; ++z)
                VisitCell(Cell{x, y, z}, [&](std::uint32_t k) { fn(_sortedIds[k]); });
}

} // namespace pr
