/*
 * Checks the shared random generator and the small helpers that draw from it or sit beside it. The
 * generator's state is static, so the tests that draw seed it first, which makes their results
 * repeatable and independent of test order. Ranges and chances are tested mainly at their edges.
 */
#include "foundation/utilities/random/SharedRandom.h"
#include "foundation/utilities/collections/BoolExtensions.h"
#include "foundation/utilities/collections/IntExtensions.h"
#include "foundation/utilities/random/RandomUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(SharedRandom, RangesKeepTheirEnds) {
    SharedRandom::InitState(1);
    std::set<int> integers;
    for (int i = 0; i < 300; ++i) {
        integers.insert(SharedRandom::Range(0, 3));
        const float value = SharedRandom::Range(2.0f, 4.0f);
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 4.0f);
    }
    // The upper end is left out for integers, so Range(0, 3) never gives 3, while the float form
    // may return either end.
    EXPECT_EQ(integers, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(SharedRandom::Range(5, 5), 5);
    // An empty or reversed range is no error; both calls are expected to give the first argument.
    EXPECT_EQ(SharedRandom::Range(5, 2), 5);
    EXPECT_EQ(SharedRandom::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

TEST(SharedRandom, SameSeedSameDraws) {
    auto draws = [] {
        // Seeding inside the lambda restarts the sequence at each call; seeded once outside, the
        // second call would continue the first and the lists would differ.
        SharedRandom::InitState(42);
        std::vector<float> values;
        for (int i = 0; i < 5; ++i)
            values.push_back(SharedRandom::Value());
        return values;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(SharedRandom, ChancesAtTheirEdges) {
    SharedRandom::InitState(9);
    int trueAtZero = 0, trueAtOne = 0, firstAtHalf = 0;
    for (int i = 0; i < 10000; ++i) {
        trueAtZero += BoolExtensions::RandomBool(0.0f);
        trueAtOne += BoolExtensions::RandomBool(2.0f); // clamped to 1
        firstAtHalf += Utils::RandomUtils::RandomFromTwoValues(1, 0);
        EXPECT_EQ(IntExtensions::RandomInRange(0), 0);
        EXPECT_EQ(Utils::RandomUtils::RandomFromTwoValues(std::string("a"), std::string("b"), 0.0f), "b");
    }
    EXPECT_EQ(trueAtZero, 0) << "only a draw of exactly 0 passes";
    EXPECT_EQ(trueAtOne, 10000);
    // For 10000 even draws the standard deviation is 50, so the margin of 250 is five deviations
    // wide.
    EXPECT_NEAR(firstAtHalf, 5000, 250);
    std::set<int> inRange;
    // Here the upper end is included: RandomInRange(2) gives 0, 1 and 2, unlike
    // SharedRandom::Range(0, 2).
    for (int i = 0; i < 200; ++i)
        inRange.insert(IntExtensions::RandomInRange(2));
    EXPECT_EQ(inRange, (std::set<int>{0, 1, 2}));
}

TEST(IntExtensions, RepeatActionCountsFromZero) {
    std::vector<int> seen;
    IntExtensions::RepeatAction(3, [&](int i) { seen.push_back(i); });
    // The offsets 100 and 200 would show which call ran by mistake; a count of zero or below must
    // run the action not at all.
    IntExtensions::RepeatAction(0, [&](int i) { seen.push_back(100 + i); });
    IntExtensions::RepeatAction(-2, [&](int i) { seen.push_back(200 + i); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(BoolExtensions::IsDefault(0));
    EXPECT_FALSE(BoolExtensions::IsDefault(std::string("x")));
}

} // namespace
