/*
 * Gives each distinct state an index, counted from 0 in order of arrival. Insert flattens the
 * state into the scratch row, hashes it and probes bucket by bucket; the row is appended only when
 * an empty bucket ends the probe, and At unpacks it again. Rows and hashes are only ever appended,
 * so an index keeps naming the same state when the table grows.
 */
#include "tools/level_tool/SearchedStates.h"

#include <algorithm>
#include <cstring>

SearchedStates::SearchedStates(int pins, int elements)
    : _pins(pins), _width(pins + 1 + elements), _table(1024, 0), _scratch(static_cast<size_t>(_width)) {}

std::uint64_t SearchedStates::Hash(const std::int8_t* bytes) const {
    // FNV-1a, then a final mix so that the low bits the table uses depend on every byte.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (int i = 0; i < _width; ++i)
        hash = (hash ^ static_cast<std::uint8_t>(bytes[i])) * 0x100000001b3ull;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

bool SearchedStates::Equal(int index, const std::int8_t* bytes) const {
    return std::memcmp(_bytes.data() + static_cast<size_t>(index) * static_cast<size_t>(_width), bytes,
                       static_cast<size_t>(_width)) == 0;
}

void SearchedStates::Grow() {
    std::vector<std::int32_t> table(_table.size() * 2, 0);
    // The size starts at 1024 and only doubles, so it stays a power of two and the mask can
    // replace a modulo.
    const size_t mask = table.size() - 1;
    // The kept hashes place the states anew without reading their bytes. All are distinct, so the
    // first empty bucket will do.
    for (int index = 0; index < _count; ++index) {
        size_t bucket = _hashes[static_cast<size_t>(index)] & mask;
        while (table[bucket] != 0)
            bucket = (bucket + 1) & mask;
        table[bucket] = index + 1;
    }
    _table.swap(table);
}

// The state must have exactly the pins and elements given to the constructor, as the copies fill a
// row of fixed width.
std::pair<int, bool> SearchedStates::Insert(const BoardModel::State& state) {
    std::copy(state.Cells.begin(), state.Cells.end(), _scratch.begin());
    _scratch[static_cast<size_t>(_pins)] = static_cast<std::int8_t>(state.Parity);
    std::copy(state.Layers.begin(), state.Layers.end(), _scratch.begin() + _pins + 1);
    const std::uint64_t hash = Hash(_scratch.data());
    const size_t mask = _table.size() - 1;
    size_t bucket = hash & mask;
    for (; _table[bucket] != 0; bucket = (bucket + 1) & mask) {
        int index = _table[bucket] - 1;
        // Equal hashes do not prove equal states, so the bytes decide; comparing hashes first
        // spares most byte comparisons.
        if (_hashes[static_cast<size_t>(index)] == hash && Equal(index, _scratch.data()))
            return {index, false};
    }
    int index = _count++;
    _table[bucket] = index + 1;
    _hashes.push_back(hash);
    _bytes.insert(_bytes.end(), _scratch.begin(), _scratch.end());
    // Kept at most half full, so a probe ends soon.
    if (static_cast<size_t>(_count) * 2 > _table.size()) Grow();
    return {index, true};
}

BoardModel::State SearchedStates::At(int index) const {
    const std::int8_t* bytes = _bytes.data() + static_cast<size_t>(index) * static_cast<size_t>(_width);
    BoardModel::State state;
    state.Cells.assign(bytes, bytes + _pins);
    state.Parity = static_cast<std::uint8_t>(bytes[_pins]);
    state.Layers.assign(bytes + _pins + 1, bytes + _width);
    return state;
}
