#pragma once

#include "foundation/utilities/collections/IWeighted.h"
#include "foundation/utilities/random/SharedRandom.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>

/// Weighted random choice.
class WeightExtensions final {
public:
    /// Item i with probability Weight(i) / total; items of weight 0 never. Items are IWeighted
    /// objects or (smart) pointers to them, a null pointer weighing 0. Throws std::invalid_argument when the
    /// total is not positive (or does not fit 32 bits), where no item can be chosen.
    template <std::ranges::forward_range Items> static auto& GetRandomWeight(Items&& items) {
        std::int64_t total = 0;
        for (auto& item : items)
            total += WeightOf(item);
        if (total <= 0 || total > std::numeric_limits<std::int32_t>::max())
            throw std::invalid_argument("weighted choice needs a positive total weight");
        std::int64_t r = SharedRandom::Range(0, static_cast<std::int32_t>(total));
        auto it = std::ranges::begin(items);
        for (;; ++it) {
            r -= WeightOf(*it);
            if (r < 0) return *it;
        }
    }

private:
    template <class Item> static std::int64_t WeightOf(const Item& item) {
        if constexpr (requires { item.Weight(); })
            return item.Weight();
        else
            return item ? item->Weight() : 0;
    }
};
