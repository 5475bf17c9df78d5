/*
 * Pins down the arithmetic of building costs: how a location's total is split by weight, how a
 * location index is clamped, and how many buildings a wallet can finish. Setup() has to run first,
 * because it fills the costs that the spending check adds up.
 */
#include "meta/locations/MetaLocationsListConfig.h"

#include "meta/locations/MetaLocationsUtility.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(MetaLocationsUtility, RoundToIntRoundsHalfToEven) {
    // The rounding decides the split: 10 over weights 1, 2, 1 is 2.5 a unit, and rounding to 2
    // gives 2, 4, 4 where 3 would give 3, 6, 1.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2},
                                           {2.4f, 2}, {2.6f, 3}, {0.5f, 0}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(MetaLocationsUtility::RoundToInt(value), expected) << value;
}

struct SplitCase {
    std::int32_t totalCost;
    std::vector<float> weights;
    std::vector<std::int32_t> costs;
};

TEST(MetaLocationEntryConfig, SetupSplitsByWholeUnitsAndFallsBackWhenABuildingWouldCostBelowOne) {
    // Normally the last building takes what is left: 14 / 4 = 3.5 rounds to 4, so 4, 4 and the
    // remaining 6. In the fallback cases the costs fit giving each building 1 first: for 10 over
    // 9, 0.5, 0.5 the other 7 split as 6.3, 0.35, 0.35, and the spare unit goes to the earlier of
    // the equal remainders, making 7, 2, 1.
    const SplitCase cases[] = {
        {10, {1, 2, 1}, {2, 4, 4}},
        {14, {1, 1, 2}, {4, 4, 6}},
        {100, {1, 1, 1}, {33, 33, 34}},
        {7, {5}, {7}},
        // Unit round(1.5) = 2 would leave the last building 0: largest remainders, at least 1 each.
        {6, {1, 1, 1, 1}, {2, 2, 1, 1}},
        // Unit round(1.5) = 2 over six buildings takes 10 of 9: the last would cost -1.
        {9, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 1, 1, 1}},
        // A light weight rounds to a cost of 0 (round(0.5) = 0).
        {10, {9, 0.5f, 0.5f}, {7, 2, 1}},
    };
    for (const SplitCase& c : cases) {
        MetaLocationEntryConfig entry;
        entry.TotalCost = c.totalCost;
        entry.Weights = c.weights;
        entry.Setup();
        EXPECT_EQ(entry.BuildingsCosts, c.costs) << "total " << c.totalCost;
        EXPECT_EQ(std::accumulate(entry.BuildingsCosts.begin(), entry.BuildingsCosts.end(), 0), c.totalCost);
    }
}

MetaLocationsListConfig ThreeLocations() {
    MetaLocationsListConfig list;
    for (int i = 0; i < 3; ++i) {
        MetaLocationEntryConfig entry;
        entry.TotalCost = 60;
        entry.Weights = {1, 2, 3};
        list.LocationList.push_back(entry);
    }
    // The entries were not set up one by one; this call fills their costs.
    list.Setup();
    return list;
}

TEST(MetaLocationsListConfig, ClampIndexKeepsTheComingSoonSlotPastTheLast) {
    const MetaLocationsListConfig list = ThreeLocations();
    struct Case {
        std::int32_t index, clamped;
        bool isMax, isPast;
    };
    // Index 3 is one past the last location and stays, while 7 comes back to it. There isPast is
    // set and isMax is not.
    for (const Case& c : {Case{-2, 0, false, false}, Case{2, 2, true, false}, Case{3, 3, false, true},
                          Case{7, 3, false, true}}) {
        std::int32_t index = c.index;
        bool isMax = false, isPast = false;
        list.ClampIndex(index, isMax, isPast);
        EXPECT_EQ(index, c.clamped) << c.index;
        EXPECT_EQ(isMax, c.isMax) << c.index;
        EXPECT_EQ(isPast, c.isPast) << c.index;
    }
}

TEST(MetaLocationsListConfig, CanSpendCurrencyToBuildCountsTheBuildingsTheWalletFinishes) {
    const MetaLocationsListConfig list = ThreeLocations(); // costs 10, 20, 30
    ASSERT_EQ(list.LocationList[0].BuildingsCosts, (std::vector<std::int32_t>{10, 20, 30}));
    struct Case {
        std::int32_t wallet, filled;
        bool can;
        std::int32_t count, last;
    };
    // Buildings are complete at 10, 30 and 60 in all. Wallet 25 on top of 15 reaches 40, which
    // finishes the one at index 1; 14 on top of 15 stops at 29, one short. In the last case the
    // sum would not fit in 32 bits.
    for (const Case& c : {Case{25, 15, true, 1, 1}, Case{30, 30, true, 1, 2}, Case{1000, 60, false, 0, -1},
                          Case{14, 15, false, 0, -1}, Case{45, 15, true, 2, 2},
                          Case{2147483647, 0, true, 3, 2}, Case{2147483647, 2147483647, false, 0, -1}}) {
        // Starting from -5 shows that both outputs are written even when the answer is false.
        std::int32_t count = -5, last = -5;
        EXPECT_EQ(list.CanSpendCurrencyToBuild(c.wallet, 0, c.filled, count, last), c.can) << c.wallet;
        EXPECT_EQ(count, c.count) << c.wallet << " " << c.filled;
        EXPECT_EQ(last, c.last) << c.wallet << " " << c.filled;
    }
    std::int32_t count = 0, last = 0;
    // Index 3 has no location behind it, so even a full wallet buys nothing.
    EXPECT_FALSE(list.CanSpendCurrencyToBuild(100, 3, 0, count, last));
}

} // namespace
