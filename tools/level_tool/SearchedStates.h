#pragma once

#include "tools/level_tool/BoardModel.h"

#include <cstdint>
#include <vector>

/// The states a search has met, packed one after another into one block of bytes (a pin's cell,
/// the parity, an element's layer: one byte each) and found again through an open-addressing
/// hash table, so that visiting a state costs no allocation and one hash.
class SearchedStates {
public:
    SearchedStates(int pins, int elements);

    int Count() const { return _count; }
    /// Adds the state unless it was met before; answers its index, and whether it is new.
    std::pair<int, bool> Insert(const BoardModel::State& state);
    BoardModel::State At(int index) const;

private:
    std::uint64_t Hash(const std::int8_t* bytes) const;
    bool Equal(int index, const std::int8_t* bytes) const;
    void Grow();

    int _pins;
    int _width;
    int _count = 0;
    std::vector<std::int8_t> _bytes;
    std::vector<std::uint64_t> _hashes;
    /// Index + 1 of the state in each bucket; 0: empty.
    std::vector<std::int32_t> _table;
    std::vector<std::int8_t> _scratch;
};
