/*
 * Exercises the coin balance: adding with limits, spending only what is held, repairing a negative
 * saved count and announcing changes. The two tables set a balance with SetCoins, make one call
 * and compare the result with the new balance. Adding also checks the saved record, which shows
 * that the balance reaches the store without a separate save call.
 */
#include "economy/coins/CoinsService.h"

#include "tests/economy/EconomyFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace economy_test {
namespace {

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

class CoinsServiceTest : public EconomyFixture {
protected:
    CoinsService& Coins() { return Service<CoinsService>(); }
    // Doubled braces are how fmt writes a literal brace; the single pair in the middle takes the
    // number.
    static std::string Record(std::int64_t coins) {
        return fmt::format(R"({{"Coins":{{"Value":{}}},"Version":"1.0","SaveKey":"SaveDataCoins"}})", coins);
    }
};

struct AddCase {
    std::string name;
    std::int32_t held;
    // Wider than the balance, so a row can ask for more than the balance could ever hold.
    std::int64_t added;
    std::int32_t after;
};

void PrintTo(const AddCase& c, std::ostream* out) { *out << c.name; }

class CoinsAdd : public CoinsServiceTest, public testing::WithParamInterface<AddCase> {};

// AddCoins returns the balance from before the addition, which is why its result is compared with
// the held amount.
TEST_P(CoinsAdd, SumsSaturateWithinZeroAndThe32BitMaximum) {
    const AddCase& c = GetParam();
    ASSERT_TRUE(StartEconomy());
    Coins().SetCoins(c.held);
    EXPECT_EQ(Coins().AddCoins(c.added), c.held);
    EXPECT_EQ(Coins().Coins(), c.after);
    EXPECT_EQ(Stored("SaveDataCoins"), Record(c.after));
}

// A negative amount is allowed and stops at zero: 10 - 20 gives 0. In HugeGrant even a 64-bit sum
// of the two numbers would overflow, so the limit has to be applied without forming that sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinsAdd,
    testing::Values(AddCase{"Plain", 10, 15, 25}, AddCase{"NegativeFloorsAtZero", 10, -20, 0},
                    AddCase{"OverTheMaximum", Max32 - 1, 5, Max32},
                    AddCase{"HugeGrant", Max32, std::numeric_limits<std::int64_t>::max(), Max32}));

struct SpendCase {
    std::string name;
    std::int32_t held;
    std::int64_t price;
    bool spent;
    std::int32_t after;
};

void PrintTo(const SpendCase& c, std::ostream* out) { *out << c.name; }

class CoinsSpend : public CoinsServiceTest, public testing::WithParamInterface<SpendCase> {};

TEST_P(CoinsSpend, TakesOnlyWhatIsHeld) {
    const SpendCase& c = GetParam();
    ASSERT_TRUE(StartEconomy());
    Coins().SetCoins(c.held);
    // Starts at a value no row holds, so the check below proves that the call filled it in, on
    // refusal as well as on success.
    std::int32_t before = -1;
    EXPECT_EQ(Coins().TrySpendCoins(c.price, before, false), c.spent);
    EXPECT_EQ(before, c.held);
    EXPECT_EQ(Coins().Coins(), c.after);
}

// The limits are inclusive: 100 of 100 can be spent, 99 cannot pay 100, and a price of 0 succeeds.
// A price of -50 is refused, as subtracting it would add coins.
INSTANTIATE_TEST_SUITE_P(Cases, CoinsSpend,
                         testing::Values(SpendCase{"AllOfIt", 100, 100, true, 0},
                                         SpendCase{"OneShort", 99, 100, false, 99},
                                         SpendCase{"NegativePriceRefused", 10, -50, false, 10},
                                         SpendCase{"FreeIsFine", 5, 0, true, 5}));

// The correction is written back as well: after the start the store holds 0 and not the -40 it was
// given.
TEST_F(CoinsServiceTest, ANegativeSavedCountReadsAsZero) {
    StoreText("SaveDataCoins", Record(-40));
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(Coins().Coins(), 0);
    EXPECT_EQ(Stored("SaveDataCoins"), Record(0));
}

TEST_F(CoinsServiceTest, EveryChangeIsAnnouncedWithTheNewCount) {
    ASSERT_TRUE(StartEconomy());
    std::vector<std::int32_t> announced;
    Callback<void(std::int32_t)> listener([&](std::int32_t coins) { announced.push_back(coins); });
    Coins().EventCoinsUpdated.Add(listener);
    Coins().AddCoins(30);
    std::int32_t before = 0;
    Coins().TrySpendCoins(10, before, false);
    // The listener and the vector it refers to are local, so it is removed before they go out of
    // scope.
    Coins().EventCoinsUpdated.Remove(listener);
    // Announcements carry the new balance and not the change: 0 + 30 = 30, then 30 - 10 = 20.
    EXPECT_EQ(announced, (std::vector<std::int32_t>{30, 20}));
}

} // namespace
} // namespace economy_test
