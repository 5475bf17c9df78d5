#pragma once

#include "foundation/utilities/collections/Array2D.h"
#include "foundation/utilities/collections/Int2.h"
#include "foundation/utilities/log/QDLog.h"
#include "foundation/utilities/random/SharedRandom.h"

#include <stdexcept>

/// Functions over two-dimensional arrays.
class TwoDimensionalArrayExtensions final {
public:
    template <class T> static const T& Get(const Array2D<T>& source, const Int2& coords) {
        return source.at(coords.x, coords.y);
    }
    template <class T> static Int2 GetSize(const Array2D<T>& source) {
        return {source.GetLength(0), source.GetLength(1)};
    }
    /// An element at a random index in each dimension; an empty dimension logs an error and throws
    /// std::out_of_range.
    template <class T> static const T& GetRandomElement(const Array2D<T>& source) {
        const Int2 size = GetSize(source);
        if (size.x == 0 || size.y == 0) {
            QDLog::LogError("Couldn't get random element. Source array is empty.");
            throw std::out_of_range("random element of an empty array");
        }
        return Get(source, size.GetRandom());
    }
};
