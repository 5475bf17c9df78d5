#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

/// A pair of 32-bit integers, the index of two-dimensional arrays. Sums, differences, products and
/// negation wrap around on overflow, as unchecked integer arithmetic does.
struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Int2() = default;
    constexpr Int2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    Int2 operator-() const;
    Int2 operator+(const Int2& other) const;
    Int2 operator-(const Int2& other) const;
    /// Component by component.
    Int2 operator*(const Int2& other) const;
    /// Component by component, truncated toward zero; throws std::domain_error for a zero
    /// component and std::overflow_error for the smallest value divided by -1.
    Int2 operator/(const Int2& other) const;
    Int2 operator*(std::int32_t k) const;
    pr::Vector2 operator*(float k) const;

    friend bool operator==(const Int2&, const Int2&) = default;
    bool Equals(const Int2& other) const { return *this == other; }

    operator pr::Vector2() const;
    operator pr::Vector3() const;

    /// (a random integer in [0, x), one in [0, y)).
    Int2 GetRandom() const;
    Int2 Abs() const;
    /// 0 <= x < bounds.x and 0 <= y < bounds.y.
    bool CheckIfInBounds(const Int2& bounds) const;
    /// x·y.
    std::int64_t GetAmount() const;
    std::size_t GetHashCode() const;
    /// "(3:4)".
    std::string ToString() const;
};

template <> struct std::hash<Int2> {
    std::size_t operator()(const Int2& value) const { return value.GetHashCode(); }
};
