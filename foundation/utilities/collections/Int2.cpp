/*
 * Does the integer sums, differences, products and negations in 64 bits and narrows them through
 * Wrap, so an overflow wraps instead of being undefined. Division goes through Divide, which
 * throws where no quotient exists or fits. The float product and the vector conversions leave
 * integers altogether and don't wrap.
 */
#include "foundation/utilities/collections/Int2.h"

#include "foundation/utilities/random/SharedRandom.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

namespace {
// Keeps the low 32 bits: 2147483647 + 1 arrives as 2147483648 and leaves as -2147483648.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

std::int32_t Divide(std::int32_t a, std::int32_t b) {
    if (b == 0) throw std::domain_error("Int2 divided by a zero component");
    // The quotient would be 2147483648, one more than the type holds, and the plain division would
    // be undefined.
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
        throw std::overflow_error("Int2 division overflows");
    return a / b;
}
} // namespace

Int2 Int2::operator-() const {
    return {Wrap(-static_cast<std::int64_t>(x)), Wrap(-static_cast<std::int64_t>(y))};
}

Int2 Int2::operator+(const Int2& other) const {
    return {Wrap(static_cast<std::int64_t>(x) + other.x), Wrap(static_cast<std::int64_t>(y) + other.y)};
}

Int2 Int2::operator-(const Int2& other) const {
    return {Wrap(static_cast<std::int64_t>(x) - other.x), Wrap(static_cast<std::int64_t>(y) - other.y)};
}

Int2 Int2::operator*(const Int2& other) const {
    return {Wrap(static_cast<std::int64_t>(x) * other.x), Wrap(static_cast<std::int64_t>(y) * other.y)};
}

Int2 Int2::operator/(const Int2& other) const { return {Divide(x, other.x), Divide(y, other.y)}; }

Int2 Int2::operator*(std::int32_t k) const { return *this * Int2(k, k); }

pr::Vector2 Int2::operator*(float k) const { return {static_cast<float>(x) * k, static_cast<float>(y) * k}; }

Int2::operator pr::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

Int2::operator pr::Vector3() const { return {static_cast<float>(x), static_cast<float>(y), 0}; }

Int2 Int2::GetRandom() const { return {SharedRandom::Range(0, x), SharedRandom::Range(0, y)}; }

// The smallest value has no positive counterpart in 32 bits, so it comes back unchanged and still
// negative.
Int2 Int2::Abs() const {
    return {x < 0 ? Wrap(-static_cast<std::int64_t>(x)) : x, y < 0 ? Wrap(-static_cast<std::int64_t>(y)) : y};
}

bool Int2::CheckIfInBounds(const Int2& bounds) const {
    return x >= 0 && x < bounds.x && y >= 0 && y < bounds.y;
}

// Widening one factor first makes the whole product 64-bit, so 100000 by 100000 gives 10000000000.
std::int64_t Int2::GetAmount() const { return static_cast<std::int64_t>(x) * y; }

std::size_t Int2::GetHashCode() const {
    std::size_t seed = std::hash<std::int32_t>{}(x);
    // Mixing in shifted copies of x's hash makes the result depend on which component is which,
    // unlike a plain xor of the two.
    seed ^= std::hash<std::int32_t>{}(y) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    return seed;
}

std::string Int2::ToString() const { return fmt::format("({0}:{1})", x, y); }
