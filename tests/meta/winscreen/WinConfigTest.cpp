/*
 * Checks how the win screen's roulette amounts are derived from the regular coin reward, and where
 * that reward comes from.
 */
#include "meta/winscreen/WinConfig.h"

#include <gtest/gtest.h>

namespace {

// Returns the level number itself, so a result shows which level was asked for.
class FixedReward final : public ValueByLevelNumberConfigInt {
public:
    int GetValueByLevelNumber(int levelNumber) const override { return levelNumber; }
};

TEST(WinConfig, RouletteSectorsPayTheMultipliedRewardToTheNearestFive) {
    WinConfig config;
    struct Case {
        std::int32_t regular;
        std::vector<std::int32_t> sectors;
    };
    // The default multipliers are 3, 4, 5 and 2. For 7 they give 21, 28, 35 and 14, which round to
    // 20, 30, 35 and 15.
    for (const Case& c : {Case{10, {30, 40, 50, 20}}, Case{7, {20, 30, 35, 15}}, Case{0, {0, 0, 0, 0}}}) {
        config.CoinsRegularRewardValueIfConfigNotSetup = c.regular;
        for (std::int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(config.GetRouletteSectorValueInCoins(i, 1), c.sectors[static_cast<size_t>(i)])
                << c.regular;
    }
    config.RouletteSectorMultipliers = {2.5f};
    config.CoinsRegularRewardValueIfConfigNotSetup = 1; // 2.5 -> 2 (half to even) -> 0
    EXPECT_EQ(config.GetRouletteSectorValueInCoins(0, 1), 0);
    // With one multiplier left, index 1 is past the end; it gives 0, as does a negative index.
    EXPECT_EQ(config.GetRouletteSectorValueInCoins(1, 1), 0);
    EXPECT_EQ(config.GetRouletteSectorValueInCoins(-1, 1), 0);
}

TEST(WinConfig, ThePerLevelAssetWinsOverTheFallbackValue) {
    WinConfig config;
    EXPECT_EQ(config.GetCoinsRegularReward(12), 10);
    config.CoinsRegularReward = std::make_shared<FixedReward>();
    EXPECT_EQ(config.GetCoinsRegularReward(12), 12);
    EXPECT_EQ(config.GetRouletteSectorValueInCoins(3, 12), 25); // 2 x 12 = 24 -> 25
}

} // namespace
