/*
 * Checks the rule that turns a level number, counted from 1, into an entry of a levels set:
 * tutorials are used once, then the main list repeats without end. Keys that carry their position
 * show exactly which entry was read. The last test looks at the same mapping through the
 * difficulty it yields, including the fallback to regular.
 */
#include "gameplay/loader/LevelsSettings.h"
#include "gameplay/loader/LevelDifficultyConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// A set of `tutorials` entries keyed "t0", "t1", ... and `mains` keyed "m0", "m1", ...; main
/// entries at odd positions are hard.
std::shared_ptr<LevelsSettings> NumberedSet(int tutorials, int mains) {
    auto set = std::make_shared<LevelsSettings>();
    for (int i = 0; i < tutorials; ++i)
        set->TutorialLevels.push_back(
            {pr::AssetReference({}, "t" + std::to_string(i)), LevelDifficultyType::Regular});
    for (int i = 0; i < mains; ++i) {
        const auto difficulty = i % 2 == 1 ? LevelDifficultyType::Hard : LevelDifficultyType::Regular;
        set->MainLevels.push_back({pr::AssetReference({}, "m" + std::to_string(i)), difficulty});
    }
    return set;
}

struct MappingCase {
    int tutorials;
    int mains;
    int levelNumber;
    /// The key of the entry, or empty for none.
    std::string entry;
};

class LevelsSettingsMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(LevelsSettingsMapping, TutorialsOnceThenTheMainListForEver) {
    const MappingCase& c = GetParam();
    const auto set = NumberedSet(c.tutorials, c.mains);
    const LevelsParams* entry = std::as_const(*set).GetLevelParams(c.levelNumber);
    // A null entry is compared as an empty key, so one comparison covers both found and missing
    // levels.
    EXPECT_EQ(entry ? entry->Level.Key() : "", c.entry) << "level " << c.levelNumber;
}

// Past the tutorials the index is (level - tutorials - 1) % mains. With 3 and 10, level 27 gives
// 23 % 10 = 3, and level 2000000000 gives 1999999996 % 10 = 6. Zero and negative numbers have no
// entry, nor does a number past the tutorials when the main list is empty.
INSTANTIATE_TEST_SUITE_P(Numbers, LevelsSettingsMapping,
                         ::testing::Values(MappingCase{3, 10, 1, "t0"}, MappingCase{3, 10, 3, "t2"},
                                           MappingCase{3, 10, 4, "m0"}, MappingCase{3, 10, 13, "m9"},
                                           MappingCase{3, 10, 14, "m0"}, MappingCase{3, 10, 27, "m3"},
                                           MappingCase{3, 10, 2000000000, "m6"}, MappingCase{0, 4, 1, "m0"},
                                           MappingCase{0, 4, 6, "m1"}, MappingCase{1, 1, 5, "m0"},
                                           MappingCase{3, 10, 0, ""}, MappingCase{3, 10, -4, ""},
                                           MappingCase{2, 0, 2, "t1"}, MappingCase{2, 0, 3, ""}));

TEST(LevelDifficultyConfig, GivesTheDifficultyOfTheMappedEntryAndRegularWithoutOne) {
    // Levels 4 and 7 both reach main entry 1, the only hard one: 4 - 2 - 1 = 1, and (7 - 2 - 1) %
    // 3 = 1.
    const LevelDifficultyConfig config(NumberedSet(2, 3));
    EXPECT_EQ(config.GetValueByLevelNumber(1), LevelDifficultyType::Regular);
    EXPECT_EQ(config.GetValueByLevelNumber(4), LevelDifficultyType::Hard);
    EXPECT_EQ(config.GetValueByLevelNumber(7), LevelDifficultyType::Hard);
    EXPECT_EQ(config.GetValueByLevelNumber(0), LevelDifficultyType::Regular);
    EXPECT_EQ(LevelDifficultyConfig(nullptr).GetValueByLevelNumber(4), LevelDifficultyType::Regular);
}

} // namespace
