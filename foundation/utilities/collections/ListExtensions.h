#pragma once

#include "foundation/utilities/log/QDLog.h"
#include "foundation/utilities/random/SharedRandom.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

/// Functions over an indexed list.
class ListExtensions final {
public:
    /// action(element, index) for index 0 up to the count, read again before each step, so the
    /// action may grow or shrink the list. A null action does nothing.
    template <class T, class Action> static void For(std::vector<T>& source, Action&& action) {
        if constexpr (std::is_constructible_v<bool, Action>)
            if (!action) return;
        for (size_t i = 0; i < source.size(); ++i)
            action(source[i], static_cast<std::int32_t>(i));
    }
    template <class T, class Action> static void ForEach(std::vector<T>& source, Action&& action) {
        if constexpr (std::is_constructible_v<bool, Action>)
            if (!action) return;
        for (size_t i = 0; i < source.size(); ++i)
            action(source[i]);
    }

    /// Throw std::out_of_range on an empty list.
    template <class T> static T& GetFirst(std::vector<T>& source) { return source.at(0); }
    template <class T> static T& GetLast(std::vector<T>& source) { return source.at(source.size() - 1); }
    template <class T> static T& RandomElement(std::vector<T>& source) {
        return source.at(RandomIndex(source));
    }

    /// Removes and returns a random element; an empty list logs the warning "Trying to get random
    /// from empty collection!" and gives T's default value.
    template <class T> static T GetRandomAndRemove(std::vector<T>& source) {
        if (source.empty()) {
            QDLog::LogWarning("Trying to get random from empty collection!");
            return T{};
        }
        const size_t index = RandomIndex(source);
        T taken = std::move(source[index]);
        source.erase(source.begin() + static_cast<std::ptrdiff_t>(index));
        return taken;
    }

    /// Fisher-Yates: every order equally likely.
    template <class T> static void Shuffle(std::vector<T>& source) {
        const auto n = static_cast<std::int32_t>(source.size());
        for (std::int32_t i = 0; i + 1 < n; ++i)
            std::swap(source[static_cast<size_t>(i)], source[static_cast<size_t>(SharedRandom::Range(i, n))]);
    }

private:
    template <class T> static size_t RandomIndex(const std::vector<T>& source) {
        return static_cast<size_t>(SharedRandom::Range(0, static_cast<std::int32_t>(source.size())));
    }
};
