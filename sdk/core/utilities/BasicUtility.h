#pragma once

#include <map>
#include <utility>

namespace quendel::BasicUtility {

/// Copies each pair of `addition`, in its order, into `destination`: a present key keeps its value
/// unless `overwrite`.
template <class Map, class Pairs> void Add(Map& destination, const Pairs& addition, bool overwrite) {
    for (const auto& [key, value] : addition)
        if (overwrite || destination.find(key) == destination.end()) destination[key] = value;
}

template <class Key, class Value, class Pairs> std::map<Key, Value> ToDictionary(const Pairs& pairs) {
    std::map<Key, Value> made;
    for (const auto& [key, value] : pairs)
        made.emplace(key, value);
    return made;
}

template <class Key, class Value, class Compare, class Pairs>
std::map<Key, Value, Compare> ToSortedDictionary(const Pairs& pairs, Compare comparer) {
    std::map<Key, Value, Compare> made(comparer);
    for (const auto& [key, value] : pairs)
        made.emplace(key, value);
    return made;
}

} // namespace quendel::BasicUtility
