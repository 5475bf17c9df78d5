/*
 * Checks which feature is announced on a given level, how a seen announcement is remembered and
 * how progress toward the next feature is counted. Each test puts its feature list into the
 * configuration before the economy starts and then queries the service by level number. The
 * default list is unsorted, so the expected results also show that the order of entries does not
 * decide which feature comes next.
 */
#include "economy/progress/ProgressFeaturesService.h"

#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace economy_test {
namespace {

ProgressFeatureEntryConfig Feature(std::string id, int afterLevel) {
    ProgressFeatureEntryConfig entry;
    entry.FeatureId = std::move(id);
    entry.AvailableAfterLevelNumber = afterLevel;
    return entry;
}

class ProgressFeaturesServiceTest : public EconomyFixture {
protected:
    ProgressFeaturesService& Features() { return Service<ProgressFeaturesService>(); }
    /// Features after levels 9 and 4, listed out of order.
    bool StartWithFeatures(std::vector<ProgressFeatureEntryConfig> list = {Feature("nine", 9),
                                                                           Feature("four", 4)}) {
        EconomicsConfig config = AuthoredConfig();
        config.ProgressFeatures.ProgressFeatureList = std::move(list);
        return StartEconomy(config);
    }
    // Folds the success flag and the out-parameter into one string, with an empty string for no
    // announcement. That works only while the ids in the tests are not empty.
    std::string UnlockedAt(int level) {
        std::string id;
        return Features().TryGetUnlockedProgressFeature(level, id) ? id : "";
    }
};

TEST_F(ProgressFeaturesServiceTest, AFeatureIsAnnouncedOnceOnTheLevelAfterItsOwn) {
    ASSERT_TRUE(StartWithFeatures());
    EXPECT_EQ(UnlockedAt(4), "");
    EXPECT_EQ(UnlockedAt(5), "four");
    Features().SetLastSeenFeatureUnlockOnLevelNumber(5);
    EXPECT_EQ(UnlockedAt(5), "");
    // Marking the earlier feature as seen must not hide a later one.
    EXPECT_EQ(UnlockedAt(10), "nine");
    StopEconomy();
    // The unlock was marked as seen on level 5, yet 4 is saved: the level after which the feature
    // becomes available, not the one that announced it.
    EXPECT_EQ(
        Stored("SaveDataProgressFeatures"),
        R"({"LastSeenFeatureUnlockOnLevelNumber":{"Value":4},"Version":"1.0","SaveKey":"SaveDataProgressFeatures"})");
}

TEST_F(ProgressFeaturesServiceTest, AFeatureAfterLevelZeroIsNeverAnnounced) {
    ASSERT_TRUE(StartWithFeatures({Feature("zero", 0)}));
    // By the rule of the level after its own this feature would fall on level 1, so level 0 needs
    // an exception.
    EXPECT_EQ(UnlockedAt(1), "");
}

struct StateCase {
    int completedLevel;
    bool has;
    int current;
    int total;
    std::string target;
};

class FeatureState : public ProgressFeaturesServiceTest, public testing::WithParamInterface<StateCase> {};

TEST_P(FeatureState, CountsTowardTheNextFeature) {
    const StateCase& c = GetParam();
    ASSERT_TRUE(StartWithFeatures());
    ProgressFeaturesService::FeatureState state;
    ASSERT_EQ(Features().TryGetFeatureState(c.completedLevel, state), c.has);
    if (!c.has) return;
    EXPECT_EQ(state.CurrentCount, c.current);
    EXPECT_EQ(state.TotalCount, c.total);
    EXPECT_EQ(state.TargetFeatureId, c.target);
}

// Counting runs from the previous feature's level to the next one's: level 6 is 6 - 4 = 2 of 9 - 4
// = 5. On level 4 the target is still "four", shown complete, and past level 9 no target is left,
// so there is no state.
INSTANTIATE_TEST_SUITE_P(Cases, FeatureState,
                         testing::Values(StateCase{3, true, 3, 4, "four"}, StateCase{4, true, 4, 4, "four"},
                                         StateCase{6, true, 2, 5, "nine"}, StateCase{10, false, 0, 0, ""}));

TEST_F(ProgressFeaturesServiceTest, TwoFeaturesOnOneLevelAreWarnedAndTheFirstWins) {
    ASSERT_TRUE(StartWithFeatures({Feature("one", 4), Feature("two", 4)}));
    EXPECT_TRUE(log.Contains("\"one\" and \"two\"", pr::LogLevel::Warning));
    EXPECT_EQ(UnlockedAt(5), "one");
    // Sharing a level affects only the announcement; both entries can still be found by id. An
    // unknown id gives null, so a caller has to check before using the result.
    EXPECT_EQ(Features().GetProgressFeatureConfig("two")->FeatureId, "two");
    EXPECT_EQ(Features().GetProgressFeatureConfig("none"), nullptr);
}

} // namespace
} // namespace economy_test
