/*
 * Pins down how JSON text becomes an EconomicsConfig and how bad text is refused. The first test
 * checks the config supplied by the economy fixture against default-constructed sections and a set
 * of literal values, and the second reads a partial document to show that defaults fill the gaps.
 * The refusal table then passes one faulty document per row through EconomicsConfigReader::Read
 * and compares the first reported error with the expected file, path and value. The tests share no
 * state, so rows can be added or reordered freely.
 */
#include "economy/app/EconomicsConfigReader.h"

#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace economy_test {
namespace {

// Values compared with a default-constructed section fail when either the authored data or the
// code default changes alone, so the two have to move together. The literal numbers belong to the
// authored data only.
TEST(EconomicsConfigReader, AuthoredFileKeepsTheDefaultsAndListsTheThreeBoosters) {
    const EconomicsConfig authored = AuthoredEconomicsConfig();
    const LivesConfig lives;
    EXPECT_EQ(authored.Lives.InitialLivesCount, lives.InitialLivesCount);
    EXPECT_EQ(authored.Lives.MaxLivesCount, lives.MaxLivesCount);
    EXPECT_EQ(authored.Lives.RefillCostInCoins, lives.RefillCostInCoins);
    EXPECT_EQ(authored.Lives.LiveRefillDurationInSec, lives.LiveRefillDurationInSec);
    EXPECT_EQ(authored.Coins.InitialCoinsCount, CoinsConfig{}.InitialCoinsCount);
    EXPECT_EQ(authored.ProgressLevel.ShowMainScreenOnAppStartFromLeveNumber, 3);
    EXPECT_EQ(authored.ProgressLevel.ShowMainScreenAfterWinFromCompletedLeveNumber, 5);
    EXPECT_EQ(authored.Boosters.MinLevelNumberToShowBoostersContent, 2);
    // A fatal assertion, because the next lines index the list and would read past its end if it
    // were shorter. The order matters too: cut_rope, shuffle, freeze_time.
    ASSERT_EQ(authored.Boosters.BoostersList.size(), 3u);
    EXPECT_EQ(authored.Boosters.BoostersList[0].BoosterId, "cut_rope");
    EXPECT_EQ(authored.Boosters.BoostersList[1].BoosterId, "shuffle");
    EXPECT_EQ(authored.Boosters.BoostersList[2].BoosterId, "freeze_time");
    EXPECT_EQ(authored.Store.BlockOffersAfterPurchaseDurationInMin, 2880);
    EXPECT_EQ(authored.Store.OffersConfigMainDaily.GetExpireDurationInMin(), 120);
    // GetProductConfig returns a pointer, so a null result must stop the test before the next line
    // dereferences it.
    ASSERT_NE(authored.Store.GetProductConfig("com.pinropes.bundle_starter"), nullptr);
    EXPECT_EQ(authored.Store.GetProductConfig("com.pinropes.bundle_starter")->Boosters.size(), 2u);
    EXPECT_EQ(authored.Win.RouletteSectorMultipliers, WinConfig{}.RouletteSectorMultipliers);
    ASSERT_EQ(authored.MetaLocations.LocationListConfig.Count(), 3);
    // Index 1 is the second location. Its first reward has to equal the whole RewardConfig, so an
    // extra booster or a non-zero leading amount fails as well as a wrong shuffle count.
    EXPECT_EQ(authored.MetaLocations.LocationListConfig.LocationList[1].ProgressRewards[0].Reward,
              RewardConfig(0, 0, {{"shuffle", 2}}));
    ASSERT_EQ(authored.WinStreak.ProgressionConfig.Milestones.size(), 3u);
    EXPECT_EQ(authored.WinStreak.ProgressionConfig.Milestones[2].Score, 10);
}

// A section may be given in part: MaxLivesCount becomes 7 while InitialLivesCount stays 5 and the
// refill duration stays 60. A section that is absent altogether, such as the boosters, keeps its
// empty list.
TEST(EconomicsConfigReader, SectionsLeftOutKeepTheirDefaults) {
    auto read = EconomicsConfigReader::Read(R"({"LivesConfig": {"MaxLivesCount": 7}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value->Lives.MaxLivesCount, 7);
    EXPECT_EQ(read.Value->Lives.InitialLivesCount, 5);
    EXPECT_EQ(read.Value->Lives.LiveRefillDurationInSec, 60);
    EXPECT_TRUE(read.Value->Boosters.BoostersList.empty());
}

// One document that must be refused, with the place and value its first error has to report.
struct RefusedCase {
    std::string name;
    std::string text;
    // Dotted path from the root with zero-based list indexes, for example
    // BoostersConfig.BoostersList[1].BoosterId. It is empty when the text cannot be parsed, since
    // no field can be blamed then.
    std::string path;
    // The refused value in JSON form, so text keeps its quotes (\"five\") while a number stands
    // bare (-5) and an empty list is []. Text that cannot be parsed gives the word unreadable.
    std::string value;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of a dump of the struct's bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class EconomicsConfigRefusal : public testing::TestWithParam<RefusedCase> {};

// Only the front error is compared, so a document with several faults passes as long as the
// expected one comes first. The two fatal checks guard the call to front(), which is undefined on
// an empty list.
TEST_P(EconomicsConfigRefusal, NamesFileFieldAndValue) {
    const RefusedCase& c = GetParam();
    auto read = EconomicsConfigReader::Read(c.text, "economics.json");
    ASSERT_FALSE(read);
    ASSERT_FALSE(read.Errors.empty());
    const DataError& error = read.Errors.front();
    EXPECT_EQ(error.File, "economics.json");
    EXPECT_EQ(error.Path, c.path);
    EXPECT_EQ(error.Value, c.value);
}

// Rules between fields blame one definite side. A repeated id is reported at its second use,
// InitialLivesCount 4 is at fault against a maximum of 3, and a total cost of 2 is refused for
// three buildings of weight 1. Milestone scores must rise strictly, so in 3, 5, 5 the error lands
// on index 2. BuildingIndex 1 is refused with a single weight because indexes start at zero.
// Unknown field names are errors too, which catches misspellings that would otherwise leave a
// default in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, EconomicsConfigRefusal,
    testing::Values(
        RefusedCase{"RefillDurationZero", R"({"LivesConfig": {"LiveRefillDurationInSec": 0}})",
                    "LivesConfig.LiveRefillDurationInSec", "0"},
        RefusedCase{"InitialAboveMaximum", R"({"LivesConfig": {"MaxLivesCount": 3, "InitialLivesCount": 4}})",
                    "LivesConfig.InitialLivesCount", "4"},
        RefusedCase{"NegativeBoosterPrice",
                    R"({"BoostersConfig": {"BoostersList": [{"BoosterId": "a", "CostInCoins": -5}]}})",
                    "BoostersConfig.BoostersList[0].CostInCoins", "-5"},
        RefusedCase{"NegativeRefillPrice", R"({"LivesConfig": {"RefillCostInCoins": -1}})",
                    "LivesConfig.RefillCostInCoins", "-1"},
        RefusedCase{"NegativeStartingCoins", R"({"CoinsConfig": {"InitialCoinsCount": -1}})",
                    "CoinsConfig.InitialCoinsCount", "-1"},
        RefusedCase{"TwoBoostersOneId",
                    R"({"BoostersConfig": {"BoostersList": [{"BoosterId": "a"}, {"BoosterId": "a"}]}})",
                    "BoostersConfig.BoostersList[1].BoosterId", "\"a\""},
        RefusedCase{
            "UnknownCustomPropertiesProvider",
            R"({"AnalyticsWrapperConfig": {"CustomPropertiesProviderList": [{"Provider": "ab_test"}]}})",
            "AnalyticsWrapperConfig.CustomPropertiesProviderList[0].Provider", "\"ab_test\""},
        RefusedCase{
            "OfferPoolNamesNoProduct",
            R"({"StoreConfig": {"OffersConfigLoseNoLives": {"DefaultOffersIdPool": [{"ProductId": "gone"}]}}})",
            "StoreConfig.OffersConfigLoseNoLives.DefaultOffersIdPool[0].ProductId", "\"gone\""},
        RefusedCase{
            "ProductBoosterNotConfigured",
            R"({"BoostersConfig": {"BoostersList": [{"BoosterId": "a"}]}, "StoreConfig": {"GroupList": )"
            R"([{"GroupId": "g", "ProductList": [{"ProductId": "p", "Boosters": [{"BoosterId": "b", )"
            R"("Count": 1}]}]}]}})",
            "StoreConfig.GroupList[0].ProductList[0].Boosters[0].BoosterId", "\"b\""},
        RefusedCase{"NegativeProductCoins",
                    R"({"StoreConfig": {"GroupList": [{"GroupId": "g", "ProductList": [{"ProductId": "p", )"
                    R"("CoinsCount": -1}]}]}})",
                    "StoreConfig.GroupList[0].ProductList[0].CoinsCount", "-1"},
        RefusedCase{"UnknownProductType",
                    R"({"StoreConfig": {"OffersConfigMainDaily": {"ProductList": [{"ProductId": "p", )"
                    R"("ProductType": "Rental"}]}}})",
                    "StoreConfig.OffersConfigMainDaily.ProductList[0].ProductType", "\"Rental\""},
        RefusedCase{"MisspeltField", R"({"LivesConfig": {"MaxLives": 5}})", "LivesConfig.MaxLives", "5"},
        RefusedCase{"WrongType", R"({"LivesConfig": {"MaxLivesCount": "five"}})", "LivesConfig.MaxLivesCount",
                    "\"five\""},
        RefusedCase{
            "ZeroBuildingWeight",
            R"({"MetaLocationsConfig": {"LocationList": [{"Title": "t", "TotalCost": 9, "Weights": [1, 0]}]}})",
            "MetaLocationsConfig.LocationList[0].Weights[1]", "0"},
        RefusedCase{
            "LocationCheaperThanItsBuildings",
            R"({"MetaLocationsConfig": {"LocationList": [{"Title": "t", "TotalCost": 2, "Weights": [1, 1, 1]}]}})",
            "MetaLocationsConfig.LocationList[0].TotalCost", "2"},
        RefusedCase{"NoLocations", R"({"MetaLocationsConfig": {"LocationList": []}})",
                    "MetaLocationsConfig.LocationList", "[]"},
        RefusedCase{
            "RewardOfAMissingBuilding",
            R"({"MetaLocationsConfig": {"LocationList": [{"Title": "t", "TotalCost": 9, "Weights": [1],)"
            R"( "ProgressRewards": [{"BuildingIndex": 1, "RewardConfig": {"CoinsCount": 5}}]}]}})",
            "MetaLocationsConfig.LocationList[0].ProgressRewards[0].BuildingIndex", "1"},
        RefusedCase{
            "NegativeRewardCoins",
            R"({"WinStreakConfig": {"ProgressionConfig": {"Milestones": [{"Score": 2, "RewardList": [{"CoinsCount": -3}]}]}}})",
            "WinStreakConfig.ProgressionConfig.Milestones[0].RewardList[0].CoinsCount", "-3"},
        RefusedCase{
            "MilestonesNotAscending",
            R"({"WinStreakConfig": {"ProgressionConfig": {"Milestones": [{"Score": 3}, {"Score": 5}, {"Score": 5}]}}})",
            "WinStreakConfig.ProgressionConfig.Milestones[2].Score", "5"},
        RefusedCase{"EnabledStreakWithoutPeriods",
                    R"({"WinStreakConfig": {"IsWinStreakFlowEnabled": true,)"
                    R"( "ActiveStateDurationInSec": 0, "InactiveStateDurationInSec": 60}})",
                    "WinStreakConfig.ActiveStateDurationInSec", "0"},
        RefusedCase{"NotJson", R"({"LivesConfig": )", "", "unreadable"},
        RefusedCase{"TooDeep", std::string(100, '[') + std::string(100, ']'), "", "unreadable"}));

} // namespace
} // namespace economy_test
