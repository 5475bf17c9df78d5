/*
 * Checks a pair of 32-bit integers: its arithmetic, its use as a grid size with half-open bounds,
 * its random cells and its hash. The random test relies on the bounds check, since each drawn cell
 * is tested with CheckIfInBounds before it is counted.
 */
#include "foundation/utilities/collections/Int2.h"

#include "foundation/utilities/random/SharedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <unordered_set>

namespace {

TEST(Int2, ArithmeticComponentByComponent) {
    EXPECT_EQ(-Int2(3, -4), Int2(-3, 4));
    EXPECT_EQ(Int2(1, 2) + Int2(10, 20), Int2(11, 22));
    EXPECT_EQ(Int2(1, 2) - Int2(10, 20), Int2(-9, -18));
    EXPECT_EQ(Int2(2, 3) * Int2(4, -5), Int2(8, -15));
    EXPECT_EQ(Int2(7, -7) / Int2(2, 2), Int2(3, -3)); // truncated toward zero
    EXPECT_EQ(Int2(2, 3) * 4, Int2(8, 12));
    const pr::Vector2 scaled = Int2(2, 3) * 1.5f;
    EXPECT_EQ(scaled.x, 3.0f);
    EXPECT_EQ(scaled.y, 4.5f);
    // The conversion to a three-part vector fills z with 0.
    const pr::Vector3 lifted = Int2(2, 3);
    EXPECT_EQ(lifted.z, 0.0f);
    EXPECT_EQ(Int2(-3, 4).Abs(), Int2(3, 4));
    EXPECT_EQ(Int2(-3, 4).GetAmount(), -12);
    EXPECT_EQ(Int2(3, 4).ToString(), "(3:4)");
}

TEST(Int2, OverflowWrapsAndBadDivisionsThrow) {
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(Int2(Max, 0) + Int2(1, 0), Int2(Min, 0));
    // Min has no positive counterpart in 32 bits, so negating it wraps back to Min.
    EXPECT_EQ(-Int2(Min, 0), Int2(Min, 0));
    // 65536 * 65536 is 2^32, one more than 32 unsigned bits can hold, so the product has to be
    // formed in a wider type.
    EXPECT_EQ(Int2(65536, 65536).GetAmount(), 4294967296);
    EXPECT_THROW(Int2(1, 1) / Int2(1, 0), std::domain_error);
    // Min / -1 would be 2147483648, one above Max. Unlike the sum above, this throws and does not
    // wrap.
    EXPECT_THROW(Int2(Min, 1) / Int2(-1, 1), std::overflow_error);
}

TEST(Int2, BoundsAreHalfOpen) {
    EXPECT_TRUE(Int2(2, 5).CheckIfInBounds({3, 6}));
    // y = 5 equals the bound 5 and is therefore outside.
    EXPECT_FALSE(Int2(2, 5).CheckIfInBounds({3, 5}));
    EXPECT_FALSE(Int2(-1, 0).CheckIfInBounds({3, 6}));
    EXPECT_TRUE(Int2(0, 0).CheckIfInBounds({1, 1}));
    // A size of 0 on one axis leaves no cell inside, not even the origin.
    EXPECT_FALSE(Int2(0, 0).CheckIfInBounds({0, 1}));
}

TEST(Int2, RandomStaysInsideTheSizeAndReachesEveryCell) {
    SharedRandom::InitState(7);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 600; ++i) {
        const Int2 cell = Int2(3, 4).GetRandom();
        ASSERT_TRUE(cell.CheckIfInBounds({3, 4})) << cell.ToString();
        seen.insert({cell.x, cell.y});
    }
    // A 3 by 4 size has 12 cells, and 600 draws give each about 50 hits.
    EXPECT_EQ(seen.size(), 12u);
}

TEST(Int2, HashesSpreadOrderedPairs) {
    std::unordered_set<Int2> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_NE(Int2(1, 2).GetHashCode(), Int2(2, 1).GetHashCode());
}

} // namespace
