#pragma once

#include "foundation/utilities/collections/EnumerableExtensions.h"
#include "foundation/utilities/enumerations/EnumTraits.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

/// Functions over the defined values of an enumeration (see EnumTraits).
class EnumExtensions final {
public:
    /// One entry per name, in ascending order of value compared as unsigned numbers.
    template <class T> static std::vector<T> GetValues() {
        std::vector<T> values(EnumTraits<T>::Values.begin(), EnumTraits<T>::Values.end());
        std::ranges::stable_sort(values, [](T a, T b) { return Unsigned(a) < Unsigned(b); });
        return values;
    }
    template <class T> static std::int32_t EntriesCount() {
        return static_cast<std::int32_t>(EnumTraits<T>::Values.size());
    }

    /// The value after the first entry equal to `value`; the first after the last. A value that
    /// is not defined gives the first.
    template <class T> static T Next(T value) {
        const std::vector<T> values = GetValues<T>();
        const std::int64_t index = IndexOf(values, value) + 1;
        return index == static_cast<std::int64_t>(values.size()) ? values.front()
                                                                 : values[static_cast<size_t>(index)];
    }
    /// The value before; the last before the first, and for a value that is not defined.
    template <class T> static T Prev(T value) {
        const std::vector<T> values = GetValues<T>();
        const std::int64_t index = IndexOf(values, value) - 1;
        return index < 0 ? values.back() : values[static_cast<size_t>(index)];
    }

    template <class T> static T RandomFrom() {
        return EnumerableExtensions::GetRandomElement(GetValues<T>());
    }
    /// A random defined value other than `excludeValue`; with nothing else left it fails as a
    /// random element of an empty sequence.
    template <class T> static T RandomFromWithExclude(T excludeValue) {
        std::vector<T> values = GetValues<T>();
        std::erase(values, excludeValue);
        return EnumerableExtensions::GetRandomElement(values);
    }

private:
    template <class T> static auto Unsigned(T value) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
    }
    template <class T> static std::int64_t IndexOf(const std::vector<T>& values, T value) {
        const auto found = std::ranges::find(values, value);
        return found == values.end() ? -1 : found - values.begin();
    }
};
