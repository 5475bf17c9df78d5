/*
 * Checks how a level number becomes a reward in three stages: the number picks an entry from a
 * levels set, the entry's difficulty picks a reward from a list, and the default stands in when
 * either stage finds nothing. The two ways to reach the default differ in one respect checked
 * here: a number without an entry must also log an error. All tests build on the same small set,
 * so the expected rewards can be worked out by hand.
 */
#include "gameplay/loader/LevelRewardConfig.h"

#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Type = LevelDifficultyType;

/// Five tutorials and twenty main levels, all regular except tutorial entry 2 (very hard) and main
/// entry 0 (hard), so a reward shows which entry a level number read.
std::shared_ptr<LevelsSettings> FiveTutorialsTwentyMains() {
    auto set = std::make_shared<LevelsSettings>();
    for (int i = 0; i < 5; ++i)
        set->TutorialLevels.push_back(
            {pr::AssetReference({}, "t" + std::to_string(i)), i == 2 ? Type::VeryHard : Type::Regular});
    for (int i = 0; i < 20; ++i)
        set->MainLevels.push_back(
            {pr::AssetReference({}, "m" + std::to_string(i)), i == 0 ? Type::Hard : Type::Regular});
    return set;
}

// Differs from each reward listed in the tests, so a result of 7 can only be the default.
constexpr int kDefault = 7;

TEST(LevelRewardConfig, RewardFollowsTheDifficultyOfTheLevelsEntry) {
    const LevelRewardConfig config(
        FiveTutorialsTwentyMains(), kDefault,
        {{Type::Regular, 10}, {Type::Hard, 20}, {Type::VeryHard, 30}, {Type::Hard, 99}});
    struct Case {
        int levelNumber;
        int reward;
    };
    // 3: tutorial entry 2; 6 and 26: main entry 0 (the main list repeats); the first hard entry wins.
    const Case cases[] = {{1, 10}, {3, 30}, {5, 10}, {6, 20}, {7, 10}, {25, 10}, {26, 20}, {46, 20}};
    // Level 46 is 46 - 5 - 1 = 40 places into the main levels, and 40 % 20 = 0 gives main entry 0
    // again. Level 25 is main entry 19, the last one before the list repeats.
    for (const Case& c : cases)
        EXPECT_EQ(config.GetValueByLevelNumber(c.levelNumber), c.reward) << "level " << c.levelNumber;
}

TEST(LevelRewardConfig, NoEntryForTheDifficultyGivesTheDefault) {
    const LevelRewardConfig config(FiveTutorialsTwentyMains(), kDefault, {{Type::Regular, 10}});
    // Levels 3 and 6 are very hard and hard, which this list lacks; regular level 4 shows that the
    // list is still used.
    EXPECT_EQ(config.GetValueByLevelNumber(3), kDefault);
    EXPECT_EQ(config.GetValueByLevelNumber(6), kDefault);
    EXPECT_EQ(config.GetValueByLevelNumber(4), 10);
    EXPECT_EQ(LevelRewardConfig(FiveTutorialsTwentyMains(), kDefault).GetValueByLevelNumber(4), kDefault);
}

TEST(LevelRewardConfig, LevelOutsideTheListGetsTheDefaultAndIsLogged) {
    auto tutorialsOnly = FiveTutorialsTwentyMains();
    // With no main levels there is nothing to repeat after the five tutorials, so level 6 has no
    // entry.
    tutorialsOnly->MainLevels.clear();
    struct Case {
        std::shared_ptr<const LevelsSettings> set;
        int levelNumber;
    };
    const Case cases[] = {
        {FiveTutorialsTwentyMains(), 0}, {FiveTutorialsTwentyMains(), -3}, {tutorialsOnly, 6}, {nullptr, 1}};
    for (const Case& c : cases) {
        pr::LogCapture log;
        const LevelRewardConfig config(c.set, kDefault, {{Type::Regular, 10}, {Type::Hard, 20}});
        EXPECT_EQ(config.GetValueByLevelNumber(c.levelNumber), kDefault) << "level " << c.levelNumber;
        EXPECT_TRUE(log.Contains("level " + std::to_string(c.levelNumber) + " is not in the level list",
                                 pr::LogLevel::Error));
    }
}

} // namespace
