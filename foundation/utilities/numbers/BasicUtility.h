#pragma once

#include "foundation/utilities/collections/OrderedMap.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

/// Number and map helpers of the SDK.
class BasicUtility final {
public:
    /// Rounds to `decimals` fractional digits with ties to even, on the value widened to double
    /// precision: 2.5 at 0 decimals gives 2, 0.125 at 2 gives 0.12. Decimals below 0 count as 0,
    /// above 15 as 15 (double precision holds no more).
    static float RoundToDecimal(float value, int decimals);
    static float RoundToDecimal(double value, int decimals);

    /// With `round`, `RoundToDecimal` first; then the pattern "0." with `decimals` zeros ("0" below
    /// 1) in the invariant culture: 1.5 with 2 decimals gives 1.50.
    static std::string ToStringInvariant(float value, int decimals, bool round);

    /// Copies each pair of `addition` in its order into `destination`: absent keys always, present
    /// ones only with `overwrite`.
    template <class Destination, class Addition>
    static void Add(Destination& destination, const Addition& addition, bool overwrite) {
        for (const auto& [key, value] : addition) {
            if (overwrite)
                destination.insert_or_assign(key, value);
            else
                destination.try_emplace(key, value);
        }
    }

    /// A new map of the pairs in their order; a key given twice throws std::invalid_argument.
    template <class Pairs> static auto ToDictionary(const Pairs& pairs) {
        using Pair = std::decay_t<decltype(*std::begin(pairs))>;
        OrderedMap<std::decay_t<typename Pair::first_type>, typename Pair::second_type> map;
        for (const auto& [key, value] : pairs)
            if (!map.try_emplace(key, value).second) throw DuplicateKey();
        return map;
    }

    /// A new map of the pairs sorted by `comparer`; keys that the comparer holds equal are a
    /// duplicate and throw std::invalid_argument.
    template <class Pairs, class Compare>
    static auto ToSortedDictionary(const Pairs& pairs, Compare comparer) {
        using Pair = std::decay_t<decltype(*std::begin(pairs))>;
        std::map<std::decay_t<typename Pair::first_type>, typename Pair::second_type, Compare> map(comparer);
        for (const auto& [key, value] : pairs)
            if (!map.try_emplace(key, value).second) throw DuplicateKey();
        return map;
    }

private:
    static std::invalid_argument DuplicateKey() {
        return std::invalid_argument("an item with the same key has already been added");
    }
};
