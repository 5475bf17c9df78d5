#pragma once

#include "foundation/utilities/log/QDLog.h"
#include "foundation/utilities/random/SharedRandom.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>

/// Functions over any sequence (a range that can be walked more than once).
class EnumerableExtensions final {
public:
    template <std::ranges::range Source, class Action> static void ForEach(Source&& source, Action&& action) {
        for (auto&& element : source)
            action(element);
    }

    /// Counts the sequence, draws an index and walks to it again. An empty sequence logs an error
    /// and throws std::out_of_range; a sequence that yields fewer elements on the second walk logs
    /// an error and throws std::out_of_range as a missing element.
    template <std::ranges::range Source> static auto GetRandomElement(Source&& source) {
        std::int64_t count = 0;
        for (auto it = std::ranges::begin(source); it != std::ranges::end(source); ++it)
            ++count;
        if (count == 0) {
            QDLog::LogError("Couldn't get random element. Source IEnumerable is empty.");
            throw std::out_of_range("random element of an empty sequence");
        }
        const auto index =
            SharedRandom::Range(0, static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX)));
        auto it = std::ranges::begin(source);
        for (std::int32_t step = 0; step < index && it != std::ranges::end(source); ++step)
            ++it;
        if (it == std::ranges::end(source)) {
            QDLog::LogError("Couldn't get random element. Reason = unknown.");
            throw std::out_of_range("the sequence ended before the drawn element");
        }
        return *it;
    }

    /// Every element of target is in source (true for an empty target); stops at the first missing.
    template <std::ranges::range Source, std::ranges::range Target>
    static bool ContainsAllItems(const Source& source, const Target& target) {
        return std::ranges::all_of(target, [&](const auto& item) { return Contains(source, item); });
    }
    /// Some element of target is in source (false for an empty target); stops at the first found.
    template <std::ranges::range Source, std::ranges::range Target>
    static bool ContainsAnyItems(const Source& source, const Target& target) {
        return std::ranges::any_of(target, [&](const auto& item) { return Contains(source, item); });
    }

private:
    template <class Source, class Item> static bool Contains(const Source& source, const Item& item) {
        return std::ranges::find(source, item) != std::ranges::end(source);
    }
};
