/*
 * Checks the weighted random choice over containers of objects and of owning pointers. A fixed
 * seed makes the draws repeatable, and the counts are compared with each weight's share of the
 * total.
 */
#include "foundation/utilities/collections/WeightExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Item final : IWeighted {
    explicit Item(std::int32_t weight) : weight_(weight) {}
    std::int32_t Weight() const override { return weight_; }
    std::int32_t weight_;
};

TEST(WeightExtensions, ChoosesInProportionToWeight) {
    SharedRandom::InitState(11);
    std::vector<Item> items{Item(0), Item(3), Item(1)};
    int counts[3] = {0, 0, 0};
    constexpr int Draws = 40000;
    for (int i = 0; i < Draws; ++i)
        ++counts[&WeightExtensions::GetRandomWeight(items) - items.data()];
    EXPECT_EQ(counts[0], 0) << "weight 0 is never chosen";
    // Weights 3 and 1 total 4, so about 30000 and 10000 of the 40000 draws are expected, give or
    // take 800.
    EXPECT_NEAR(counts[1], Draws * 3 / 4, Draws / 50);
    EXPECT_NEAR(counts[2], Draws / 4, Draws / 50);
}

TEST(WeightExtensions, ReadsPointersAndRefusesANothingTotal) {
    std::vector<std::unique_ptr<IWeighted>> owned;
    owned.push_back(std::make_unique<Item>(0));
    owned.push_back(std::make_unique<Item>(5));
    EXPECT_EQ(WeightExtensions::GetRandomWeight(owned)->Weight(), 5);

    std::vector<Item> weightless{Item(0), Item(0)};
    EXPECT_THROW(WeightExtensions::GetRandomWeight(weightless), std::invalid_argument);
    std::vector<Item> none;
    EXPECT_THROW(WeightExtensions::GetRandomWeight(none), std::invalid_argument);
}

} // namespace
