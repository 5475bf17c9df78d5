/*
 * Checks that the player's level stays at 1 or above, survives in the saved record, is announced
 * on change and stops at the largest 32-bit value. Saved levels are stored as JSON before
 * StartEconomy and compared with the record afterwards. Without a stored record the economy starts
 * at level 1, which the advancing test builds on.
 */
#include "economy/progress/ProgressLevelService.h"

#include "tests/economy/EconomyFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace economy_test {
namespace {

class ProgressLevelServiceTest : public EconomyFixture {
protected:
    ProgressLevelService& Progress() { return Service<ProgressLevelService>(); }
    static std::string Record(std::int64_t level) {
        return fmt::format(
            R"({{"LevelNumber":{{"Value":{}}},"Version":"1.0","SaveKey":"SaveDataProgressLevel"}})", level);
    }
};

struct SavedLevelCase {
    std::string name;
    std::int32_t saved;
    std::int32_t read;
};

void PrintTo(const SavedLevelCase& c, std::ostream* out) { *out << c.name; }

class SavedLevel : public ProgressLevelServiceTest, public testing::WithParamInterface<SavedLevelCase> {};

TEST_P(SavedLevel, IsNeverReadBelowOne) {
    StoreText("SaveDataProgressLevel", Record(GetParam().saved));
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(Progress().LevelNumber(), GetParam().read);
    // The raised level is already in the store after the start, with no level change or
    // StopEconomy needed to write it.
    EXPECT_EQ(Stored("SaveDataProgressLevel"), Record(GetParam().read));
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedLevel,
                         testing::Values(SavedLevelCase{"Kept", 17, 17}, SavedLevelCase{"Zero", 0, 1},
                                         SavedLevelCase{"Negative", -5, 1}));

TEST_F(ProgressLevelServiceTest, LevelsAdvanceAndAreAnnounced) {
    ASSERT_TRUE(StartEconomy());
    std::vector<std::int32_t> announced;
    Callback<void(std::int32_t)> listener([&](std::int32_t level) { announced.push_back(level); });
    Progress().EventLevelNumberUpdated.Add(listener);
    Progress().IncrementLevel();
    Progress().DebugForceSetLevel(0);
    Progress().DebugForceSetLevel(9);
    // The listener writes to a local vector, so it is removed before the test ends, through the
    // same Callback object that was added.
    Progress().EventLevelNumberUpdated.Remove(listener);
    // Listeners get the level actually set, not the one asked for: the increment goes from 1 to 2,
    // the forced 0 arrives as 1, and 9 passes unchanged.
    EXPECT_EQ(announced, (std::vector<std::int32_t>{2, 1, 9}));
    StopEconomy();
    EXPECT_EQ(Stored("SaveDataProgressLevel"), Record(9));
}

TEST_F(ProgressLevelServiceTest, TheLastLevelNumberDoesNotWrap) {
    StoreText("SaveDataProgressLevel", Record(std::numeric_limits<std::int32_t>::max()));
    ASSERT_TRUE(StartEconomy());
    // Adding one to this value would overflow a signed 32-bit integer, which is undefined
    // behaviour in C++, so the limit has to be tested before the addition.
    Progress().IncrementLevel();
    EXPECT_EQ(Progress().LevelNumber(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(ProgressLevelServiceTest, WithoutADifficultySourceEveryLevelIsRegular) {
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(Progress().Config().GetLevelDifficultyType(4), LevelDifficultyType::Regular);
}

} // namespace
} // namespace economy_test
