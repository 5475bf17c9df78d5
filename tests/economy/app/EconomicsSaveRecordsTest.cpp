/*
 * Runs the economics save records through SaveLoadService against the fixture's store and compares
 * the exact JSON text left behind. The cases go from an empty store, through old single-value keys
 * and records with an absent, newer or unreadable version, to damaged text. A test fills the store
 * first and then calls Load, because conversion and repair happen during that call. FreshRecords
 * is the shared reference for a record that received nothing, so a change to a record's members or
 * defaults must be made there as well. Text is compared literally, which makes member order part
 * of the format under test.
 */
#include "tests/foundation/save/SaveRecordsFixture.h"

#include "economy/coins/SaveDataCoins.h"
#include "economy/lives/SaveDataLives.h"
#include "meta/winstreak/SaveDataWinStreak.h"

namespace save_test {
namespace {

using EconomicsSaveRecordsTest = SaveRecordsFixture;

// Every record as a clean device first writes it.
const std::map<std::string_view, std::string> FreshRecords{
    {"SaveDataCoins", R"({"Coins":{"Value":-1},"Version":"1.0","SaveKey":"SaveDataCoins"})"},
    {"SaveDataLives",
     R"({"Lives":{"Value":-1},"NextLiveRefillCompleteTime":{"Value":null},)"
     R"("LivesInfinityEndTime":{"Value":null},"LivesInfinityAppliedDurationInSec":{"Value":0},)"
     R"("Version":"1.0","SaveKey":"SaveDataLives"})"},
    {"SaveDataBoosters", R"({"Boosters":{},"LastSeenBoosterUnlockOnLevelNumber":{"Value":-1},)"
                         R"("Version":"1.0","SaveKey":"SaveDataBoosters"})"},
    {"SaveDataAds", R"({"IsNoAdsActivated":{"Value":false},"AdsPassedDelayInSec":{"Value":0},)"
                    R"("Version":"1.0","SaveKey":"SaveDataAds"})"},
    {"SaveDataOffers",
     R"({"OffersBlockedUntilTime":{"Value":null},"OffersMainDailyPoolIndex":{"Value":-1},)"
     R"("OffersMainDailyCancelCooldownTime":{"Value":null},"OffersMainDailyExpireTime":{"Value":null},)"
     R"("OffersMainDailyActiveProductId":{"Value":null},"OffersMainPermanentPoolIndex":{"Value":-1},)"
     R"("OffersMainPermanentCancelCooldownTime":{"Value":null},"OffersMainPermanentActiveProductId":{"Value":null},)"
     R"("OffersLoseHasLivesPoolIndex":{"Value":-1},"OffersLoseHasLivesShowPopupCount":{"Value":0},)"
     R"("OffersLoseHasLivesCancelCooldownTime":{"Value":null},"OffersLoseNoLivesPoolIndex":{"Value":-1},)"
     R"("OffersLoseNoLivesShowPopupCount":{"Value":0},"OffersLoseNoLivesCancelCooldownTime":{"Value":null},)"
     R"("OffersEnterLevelPoolIndex":{"Value":-1},"OffersEnterLevelLastSeenOnLevelNumber":{"Value":0},)"
     R"("OffersUsedBoosterToWinLevelNumber":{"Value":-1},"OffersEnterLevelCancelCooldownTime":{"Value":null},)"
     R"("Version":"1.0","SaveKey":"SaveDataOffers"})"},
    {"SaveDataProgressLevel",
     R"({"LevelNumber":{"Value":1},"Version":"1.0","SaveKey":"SaveDataProgressLevel"})"},
    {"SaveDataProgressFeatures", R"({"LastSeenFeatureUnlockOnLevelNumber":{"Value":0},"Version":"1.0",)"
                                 R"("SaveKey":"SaveDataProgressFeatures"})"},
    {"SaveDataMetaLocations", R"({"MetaCurrency":{"Value":0},"ActiveLocationIndex":{"Value":0},)"
                              R"("ActiveFilledCost":{"Value":0},"HasSpentCurrencyInMeta":{"Value":false},)"
                              R"("LastSeenBuildingIndexToComplete":{"Value":-1},"Version":"1.0",)"
                              R"("SaveKey":"SaveDataMetaLocations"})"},
    {"SaveDataVibrations",
     R"({"VibrationsIsOn":{"Value":true},"Version":"1.0","SaveKey":"SaveDataVibrations"})"},
    {"SaveDataWinStreak",
     R"({"IsUserJoined":{"Value":false},"ActiveStateEndTime":{"Value":null},)"
     R"("InactiveStateEndTime":{"Value":null},"CurrentScore":{"Value":0},)"
     R"("LastSeenScore":{"Value":0},"BestScore":{"Value":0},"HeldOccasionsCount":{"Value":0},)"
     R"("Version":"1.0","SaveKey":"SaveDataWinStreak"})"},
};

// An empty store must end up with the ten default records, written in the order of RecordKeys and
// without a single log entry.
TEST_F(EconomicsSaveRecordsTest, FirstStartWritesEachRecordOnceInTableOrder) {
    Load();
    // Comparing the full list of written keys catches a second write of the same record as well as
    // a wrong order.
    EXPECT_EQ(store.WrittenKeys(), std::vector<std::string>(RecordKeys.begin(), RecordKeys.end()));
    // Ten flushes for ten records.
    EXPECT_EQ(store.FlushCount(), 10);
    for (auto key : RecordKeys)
        EXPECT_EQ(Stored(key), FreshRecords.at(key)) << key;
    EXPECT_TRUE(log.Entries().empty());
}

// Loading a store that already holds current records must leave it untouched, otherwise each start
// would cost needless writes.
TEST_F(EconomicsSaveRecordsTest, SecondStartWritesNothing) {
    Load();
    saves.UnLoad();
    // The first start wrote ten records, so the counters go back to zero here and the final check
    // sees only what the second start does.
    store.ResetCounters();
    // A separate service object reads the same store, which stands for a restart of the game:
    // nothing held in memory by the first service can help it.
    SaveLoadService again;
    again.Load(store, calendar, CreateEconomicsSaveRecords(BoosterIds));
    EXPECT_EQ(store.WriteCount(), 0);
}

// One legacy store as an earlier form of the game left it, and the record it must become.
struct LegacyCase {
    // Also used as the test name by the generator below, so it must be unique and contain only
    // letters, digits or underscores.
    std::string name;
    // Old keys stored as numbers. They are kept apart from the text keys because the type under
    // which a key was stored decides whether it is converted.
    std::vector<std::pair<std::string, int>> intKeys;
    std::vector<std::pair<std::string, std::string>> textKeys;
    // A view that owns nothing. The rows pass string literals, which live for the whole run; a
    // temporary string here would dangle.
    std::string_view recordKey;
    // Full text of the record after loading, not just the converted members, so defaults for
    // members without an old key are checked too.
    std::string expected;
};

void PrintTo(const LegacyCase& c, std::ostream* out) { *out << c.name; }

// The fixture already brings in testing::Test, so the parameter comes through WithParamInterface.
// TestWithParam would add a second testing::Test base and make the class ambiguous.
class LegacyKeysConversion : public SaveRecordsFixture, public testing::WithParamInterface<LegacyCase> {};

// Conversion copies and does not move: the record takes the old values and the old keys remain
// readable with the same content.
TEST_P(LegacyKeysConversion, CopiesOldKeysOnceAndLeavesThemInTheStore) {
    const LegacyCase& c = GetParam();
    for (const auto& [key, value] : c.intKeys)
        store.SetInt(key, value);
    for (const auto& [key, value] : c.textKeys)
        store.SetString(key, value);
    Load();
    EXPECT_EQ(Stored(c.recordKey), c.expected);
    // The fallback passed to GetInt differs from the expected value by one, so a key that was
    // deleted cannot pass by accident. With a plain 0 as fallback the NoAdsZero row would prove
    // nothing.
    for (const auto& [key, value] : c.intKeys)
        EXPECT_EQ(store.GetInt(key, value + 1), value) << key;
    for (const auto& [key, value] : c.textKeys)
        EXPECT_EQ(store.GetString(key), value) << key;
}

// 2024-03-01T09:00:00Z as a file time.
const std::string RefillFileTime = R"({"value":133537572000000000})";

// Several rows show where copying stops. Coins stored as text are ignored although the text reads
// 250, a no-ads flag of -1 leaves the flag false, and a time that is not a number becomes null, as
// does an empty one. The valid file time is 09:00 UTC and is written as 10:00+01:00, the same
// instant with the offset used in these tests. Of the boosters, magnet is dropped and the other
// two come out as cut_rope, shuffle although they were stored in the opposite order. The four
// CopyNothing rows expect the fresh record despite an old key of a matching name.
INSTANTIATE_TEST_SUITE_P(
    EveryConverter, LegacyKeysConversion,
    testing::Values(
        LegacyCase{"Coins",
                   {{"Coins", 250}},
                   {},
                   "SaveDataCoins",
                   R"({"Coins":{"Value":250},"Version":"1.0","SaveKey":"SaveDataCoins"})"},
        LegacyCase{
            "CoinsOfAnotherType", {}, {{"Coins", "250"}}, "SaveDataCoins", FreshRecords.at("SaveDataCoins")},
        LegacyCase{
            "Lives",
            {{"Lives", 3}, {"LivesInfinityAppliedDurationInSec", 600}},
            {{"NextLiveRefillCompleteTime", RefillFileTime}, {"LivesInfinityEndTime", ""}},
            "SaveDataLives",
            R"({"Lives":{"Value":3},"NextLiveRefillCompleteTime":{"Value":"2024-03-01T10:00:00+01:00"},)"
            R"("LivesInfinityEndTime":{"Value":null},"LivesInfinityAppliedDurationInSec":{"Value":600},)"
            R"("Version":"1.0","SaveKey":"SaveDataLives"})"},
        LegacyCase{"LivesWithBrokenTime",
                   {},
                   {{"LivesInfinityEndTime", "{\"value\":\"soon\"}"}},
                   "SaveDataLives",
                   FreshRecords.at("SaveDataLives")},
        LegacyCase{
            "BoostersOfTheConfiguredIdsOnly",
            {{"shuffle", 4}, {"cut_rope", 2}, {"magnet", 9}, {"LastSeenBoosterUnlockOnLevelNumber", 6}},
            {},
            "SaveDataBoosters",
            R"({"Boosters":{"cut_rope":2,"shuffle":4},"LastSeenBoosterUnlockOnLevelNumber":{"Value":6},)"
            R"("Version":"1.0","SaveKey":"SaveDataBoosters"})"},
        LegacyCase{
            "NoAdsZero",
            {{"IsNoAdsActivated", 0}, {"AdsPassedDelayInSec", 120}},
            {},
            "SaveDataAds",
            R"({"IsNoAdsActivated":{"Value":false},"AdsPassedDelayInSec":{"Value":120},"Version":"1.0","SaveKey":"SaveDataAds"})"},
        LegacyCase{
            "NoAdsOne",
            {{"IsNoAdsActivated", 1}},
            {},
            "SaveDataAds",
            R"({"IsNoAdsActivated":{"Value":true},"AdsPassedDelayInSec":{"Value":0},"Version":"1.0","SaveKey":"SaveDataAds"})"},
        LegacyCase{
            "NoAdsNegative", {{"IsNoAdsActivated", -1}}, {}, "SaveDataAds", FreshRecords.at("SaveDataAds")},
        LegacyCase{"LevelNumber",
                   {{"LevelNumber", 7}},
                   {},
                   "SaveDataProgressLevel",
                   R"({"LevelNumber":{"Value":7},"Version":"1.0","SaveKey":"SaveDataProgressLevel"})"},
        LegacyCase{
            "FeatureUnlock",
            {{"LastSeenFeatureUnlockOnLevelNumber", 4}},
            {},
            "SaveDataProgressFeatures",
            R"({"LastSeenFeatureUnlockOnLevelNumber":{"Value":4},"Version":"1.0","SaveKey":"SaveDataProgressFeatures"})"},
        LegacyCase{"MetaLocationsCopyNothing",
                   {{"MetaCurrency", 40}},
                   {},
                   "SaveDataMetaLocations",
                   FreshRecords.at("SaveDataMetaLocations")},
        LegacyCase{"VibrationsCopyNothing",
                   {{"VibrationsIsOn", 0}},
                   {},
                   "SaveDataVibrations",
                   FreshRecords.at("SaveDataVibrations")},
        LegacyCase{"WinStreakCopiesNothing",
                   {{"CurrentScore", 3}},
                   {},
                   "SaveDataWinStreak",
                   FreshRecords.at("SaveDataWinStreak")},
        LegacyCase{"OffersCopyNothing",
                   {{"OffersMainDailyPoolIndex", 2}},
                   {},
                   "SaveDataOffers",
                   FreshRecords.at("SaveDataOffers")}),
    [](const testing::TestParamInfo<LegacyCase>& info) { return info.param.name; });

// A record with a SaveKey but no Version still goes through conversion, and an old key wins over
// the value in the record. Lives is 2 in the record and 4 under the old key, so 4 results; the
// applied infinity duration has no old key and keeps its 9.
TEST_F(EconomicsSaveRecordsTest, UnversionedRecordIsConvertedWithOldKeysOverItsValues) {
    store.SetString("SaveDataCoins", R"({"Coins":{"Value":40},"SaveKey":"SaveDataCoins"})");
    store.SetString(
        "SaveDataLives",
        R"({"Lives":{"Value":2},"LivesInfinityAppliedDurationInSec":{"Value":9},"SaveKey":"SaveDataLives"})");
    store.SetInt("Lives", 4);
    Load();
    // With no old Coins key the stored 40 survives, and the visible effect of conversion is the
    // added version.
    EXPECT_EQ(Stored("SaveDataCoins"), R"({"Coins":{"Value":40},"Version":"1.0","SaveKey":"SaveDataCoins"})");
    const auto& lives = ModelOf<SaveModelLives>().Data();
    EXPECT_EQ(lives.Lives.Value(), 4);
    EXPECT_EQ(lives.LivesInfinityAppliedDurationInSec.Value(), 9);
    EXPECT_EQ(lives.CurrentVersion, "1.0");
    EXPECT_TRUE(log.Entries().empty());
}

// Without a SaveKey member no converter is chosen, so the old key's 90 is ignored and the record's
// own 40 is used. The load goes on after logging an error.
TEST_F(EconomicsSaveRecordsTest, UnversionedRecordWithoutItsKeyMemberIsUsedUnconverted) {
    store.SetString("SaveDataCoins", R"({"Coins":{"Value":40}})");
    store.SetInt("Coins", 90);
    Load();
    EXPECT_TRUE(
        log.Contains("There is No Converters for the record SaveDataCoins, which has no SaveKey member",
                     pr::LogLevel::Error));
    // The text written back has gained its SaveKey, but Version stays null because no conversion
    // took place.
    EXPECT_EQ(Stored("SaveDataCoins"), R"({"Coins":{"Value":40},"Version":null,"SaveKey":"SaveDataCoins"})");
}

// A record from a later version is not converted or reset: its coins are used and its version
// stays 2.0. Gems, which is not among the members of the coins record, is absent from the text
// written back.
TEST_F(EconomicsSaveRecordsTest, NewerVersionIsReadAsStoredLoggedAndWrittenBackWithItsVersion) {
    store.SetString("SaveDataCoins",
                    R"({"Coins":{"Value":12},"Gems":{"Value":3},"Version":"2.0","SaveKey":"SaveDataCoins"})");
    Load();
    EXPECT_EQ(ModelOf<SaveModelCoins>().Data().Coins.Value(), 12);
    EXPECT_TRUE(log.Contains("SaveDataCoins", pr::LogLevel::Error));
    EXPECT_EQ(Stored("SaveDataCoins"), R"({"Coins":{"Value":12},"Version":"2.0","SaveKey":"SaveDataCoins"})");
}

// Version text that is not a number costs two log entries but no data: the 12 coins are still
// read.
TEST_F(EconomicsSaveRecordsTest, UnreadableVersionIsReadAsStoredAfterTwoErrors) {
    store.SetString("SaveDataCoins", R"({"Coins":{"Value":12},"Version":"abc","SaveKey":"SaveDataCoins"})");
    Load();
    EXPECT_EQ(ModelOf<SaveModelCoins>().Data().Coins.Value(), 12);
    const auto entries = log.Entries();
    // Fatal, because the next lines index both entries. Their order is fixed: first the failed
    // number parse, then the message that names the record.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "<color=#e34234>int.TryParse Error</color>");
    EXPECT_NE(entries[1].text.find("SaveDataCoins"), std::string::npos);
}

// Damaged storage: the start goes on, nothing readable is lost and the bad text is kept aside.
struct DamageCase {
    // Doubles as the generated test name, with the same limits on its characters.
    std::string name;
    std::string stored; // empty: the key holds a number instead of a text
    // The win streak record after loading. It equals the fresh one when the text as a whole is
    // unusable, and keeps the readable members when only one field is bad.
    std::string expected;
    // What must be found under the record's key with .corrupt appended: the damaged text
    // unchanged, or the number written out as text.
    std::string keptCopy;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedRecord : public SaveRecordsFixture, public testing::WithParamInterface<DamageCase> {};

// Damages only the win streak record, then checks that it is logged, repaired and copied aside
// while its neighbours load as usual. A second start proves that the repair is complete.
TEST_P(DamagedRecord, IsLoggedKeptAsideAndLoadsWhatCanBeRead) {
    const DamageCase& c = GetParam();
    if (c.stored.empty()) {
        // Stores a value of the wrong type under the record's key. The number 17 has to come back
        // as the text 17 in the copy kept aside.
        store.SetInt("SaveDataWinStreak", 17);
    } else {
        store.SetString("SaveDataWinStreak", c.stored);
    }
    // A healthy record with a value other than the default of -1, so the check for 5 below shows
    // that it was really read and not recreated.
    store.SetString("SaveDataCoins", R"({"Coins":{"Value":5},"Version":"1.0","SaveKey":"SaveDataCoins"})");
    Load();
    EXPECT_TRUE(log.Contains("SaveDataWinStreak", pr::LogLevel::Error));
    EXPECT_EQ(Stored("SaveDataWinStreak"), c.expected);
    EXPECT_EQ(Stored("SaveDataWinStreak.corrupt"), c.keptCopy);
    EXPECT_EQ(ModelOf<SaveModelCoins>().Data().Coins.Value(), 5) << "the other records load as usual";
    EXPECT_EQ(Stored("SaveDataVibrations"), FreshRecords.at("SaveDataVibrations"));

    // Repaired once: the next start finds a whole record and writes nothing.
    saves.UnLoad();
    // Counters and log still hold the repair from the first start. Both are cleared so that the
    // checks at the end concern the second start alone.
    store.ResetCounters();
    log.Clear();
    SaveLoadService again;
    again.Load(store, calendar, CreateEconomicsSaveRecords(BoosterIds));
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

// The result expected from the wrongly typed record below, and also the intact front part of the
// record with trailing garbage.
const std::string WinStreakWithScores =
    R"({"IsUserJoined":{"Value":true},"ActiveStateEndTime":{"Value":null},)"
    R"("InactiveStateEndTime":{"Value":null},"CurrentScore":{"Value":0},)"
    R"("LastSeenScore":{"Value":2},"BestScore":{"Value":7},"HeldOccasionsCount":{"Value":1},)"
    R"("Version":"1.0","SaveKey":"SaveDataWinStreak"})";
// Only CurrentScore has the wrong type, so it alone falls back to 0 while the scores 2 and 7
// survive. The two end times are left out and come back as null.
const std::string WrongTypedScore =
    R"({"IsUserJoined":{"Value":true},"CurrentScore":{"Value":"three"},)"
    R"("LastSeenScore":{"Value":2},"BestScore":{"Value":7},"HeldOccasionsCount":{"Value":1},)"
    R"("Version":"1.0","SaveKey":"SaveDataWinStreak"})";
// Cut off inside a member name. IsUserJoined is complete and true here, yet the record expected
// afterwards is the fresh one with false: text that does not parse is not salvaged in part.
const std::string TruncatedRecord = R"({"IsUserJoined":{"Value":true},"CurrentSc)";
// Deep enough to overflow the stack of a recursive parser.
const std::string NestedFarTooDeep =
    R"({"IsUserJoined":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
// The NUL is added through the length constructor because a NUL inside a plain literal would end
// the string there. A reader that stops at the NUL would see a valid record and accept it; the
// whole text has to be refused, and the copy must keep the bytes after the NUL.
const std::string WholeRecordThenNulAndGarbage = WinStreakWithScores + std::string(1, '\0') + "garbage";

// Five of the six rows end in the fresh record. WrongTypedField is the exception, since its text
// is a well-formed object and can be read member by member.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedRecord,
    testing::Values(DamageCase{"NotJson", TruncatedRecord, FreshRecords.at("SaveDataWinStreak"),
                               TruncatedRecord},
                    DamageCase{"NotAnObject", "[1,2,3]", FreshRecords.at("SaveDataWinStreak"), "[1,2,3]"},
                    DamageCase{"NestedFarTooDeep", NestedFarTooDeep, FreshRecords.at("SaveDataWinStreak"),
                               NestedFarTooDeep},
                    DamageCase{"WholeRecordThenNulAndGarbage", WholeRecordThenNulAndGarbage,
                               FreshRecords.at("SaveDataWinStreak"), WholeRecordThenNulAndGarbage},
                    DamageCase{"NumberUnderTheKey", "", FreshRecords.at("SaveDataWinStreak"), "17"},
                    DamageCase{"WrongTypedField", WrongTypedScore, WinStreakWithScores, WrongTypedScore}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

} // namespace
} // namespace save_test
