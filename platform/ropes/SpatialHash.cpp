/*
 * Builds the grid with a counting sort: count points per bucket, turn counts into start offsets,
 * scatter, then order each bucket by cell. The searches in the header read the sorted ids, cells
 * and offsets left here, so each Build replaces the previous contents.
 */
#include "platform/ropes/SpatialHash.h"

#include <algorithm>
#include <bit>

namespace pr {
namespace {

bool Before(const SpatialHash::Cell& a, const SpatialHash::Cell& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

} // namespace

void SpatialHash::Build(std::span<const int> ids, std::span<const Vector4> positions, float cellSize) {
    // A zero, negative or NaN size falls back to 1e-6, which keeps the inverse finite.
    _cellSize = cellSize > 1e-6f ? cellSize : 1e-6f;
    _inverseCell = 1.0f / _cellSize;
    const std::size_t n = ids.size();
    // A power of two lets Bucket use a mask instead of a modulo: 100 ids give 200, rounded up to
    // 256, mask 255.
    std::uint32_t tableSize = std::bit_ceil(static_cast<std::uint32_t>(std::max<std::size_t>(64, 2 * n)));
    _mask = tableSize - 1;
    _bucketStart.assign(tableSize + 1, 0);
    _cellScratch.resize(n);
    _sortedIds.resize(n);
    _sortedCells.resize(n);
    _lo = {INT32_MAX, INT32_MAX, INT32_MAX};
    _hi = {INT32_MIN, INT32_MIN, INT32_MIN};
    for (std::size_t i = 0; i < n; ++i) {
        Cell c = CellOf(positions[static_cast<std::size_t>(ids[i])]);
        _cellScratch[i] = c;
        _lo = {std::min(_lo.x, c.x), std::min(_lo.y, c.y), std::min(_lo.z, c.z)};
        _hi = {std::max(_hi.x, c.x), std::max(_hi.y, c.y), std::max(_hi.z, c.z)};
        // Counted one slot up, so after the running sum entry b is where bucket b starts and b + 1
        // where it ends.
        ++_bucketStart[Bucket(c) + 1];
    }
    for (std::uint32_t b = 0; b < tableSize; ++b)
        _bucketStart[b + 1] += _bucketStart[b];
    // Scatter in input order, then sort each bucket by cell.
    _fill.assign(_bucketStart.begin(), _bucketStart.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t b = Bucket(_cellScratch[i]);
        std::uint32_t at = _fill[b]++;
        _sortedIds[at] = ids[i];
        _sortedCells[at] = _cellScratch[i];
    }
    // Within a bucket, gather each cell's points together (stable, so the order stays fixed).
    for (std::uint32_t b = 0; b < tableSize; ++b) {
        std::uint32_t first = _bucketStart[b], last = _bucketStart[b + 1];
        for (std::uint32_t k = first + 1; k < last; ++k) {
            Cell cell = _sortedCells[k];
            int id = _sortedIds[k];
            std::uint32_t j = k;
            // Different cells can share a bucket, and the pair search stops at the first entry of
            // another cell, so equal cells must be adjacent.
            while (j > first && Before(cell, _sortedCells[j - 1])) {
                _sortedCells[j] = _sortedCells[j - 1];
                _sortedIds[j] = _sortedIds[j - 1];
                --j;
            }
            _sortedCells[j] = cell;
            _sortedIds[j] = id;
        }
    }
}

} // namespace pr
