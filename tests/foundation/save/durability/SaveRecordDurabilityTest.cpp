// Kills a process that writes save records at random moments and checks that every record on the
// disk is whole and holds either the value being written or the one before it.

#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/foundation/save/durability/DurabilityRecords.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

// All ten are checked after a kill, although the writer changes four, so damage to an untouched
// record is noticed too.
constexpr std::array<std::string_view, 10> RecordKeys{
    "SaveDataCoins",      "SaveDataLives",         "SaveDataBoosters",         "SaveDataAds",
    "SaveDataOffers",     "SaveDataProgressLevel", "SaveDataProgressFeatures", "SaveDataMetaLocations",
    "SaveDataVibrations", "SaveDataWinStreak"};

/// The writer process, reading what it announces on its standard output.
class Writer {
public:
    // Starts the child at once; its values count upwards from firstValue.
    Writer(const std::filesystem::path& folder, int firstValue)
        : _process({SAVE_RECORD_WRITER_PATH, folder.string(), std::to_string(firstValue)}) {}

    std::optional<std::string> ReadLine() { return _process.ReadLine(); }
    void KillAndWait() { _process.KillAndWait(); }

private:
    pr::test::ChildProcess _process;
};

/// What may be on the disk for each changed record: the last completed write, and the one under way.
class Expectations {
public:
    // Starts from the fresh texts because a kill may come before a record's first change.
    Expectations() {
        for (const auto& key : _changedKeys)
            _confirmed[key] = durability::FreshText(key);
    }

    // A line such as "W SaveDataLives 5" makes that text pending; the matching "D" line makes it
    // confirmed and ends the pending state. The "R" line matches neither step.
    void Follow(const std::string& line) {
        std::istringstream words(line);
        std::string step, key;
        int value = 0;
        words >> step >> key >> value;
        if (step == "W") _pending[key] = durability::ExpectedText(value);
        if (step == "D") {
            _confirmed[key] = durability::ExpectedText(value);
            _pending.erase(key);
        }
    }

    // Call it for changed records only: at() throws for a key without a confirmed text.
    bool Allows(const std::string& key, const std::string& stored) const {
        auto pending = _pending.find(key);
        return stored == _confirmed.at(key) || (pending != _pending.end() && stored == pending->second);
    }

    // After a kill the disk decides which of the two texts won. That text becomes the baseline for
    // the next run, and an unfinished write is forgotten so that it can't excuse a later result.
    void Settle(const std::string& key, const std::string& stored) {
        _confirmed[key] = stored;
        _pending.erase(key);
    }

    bool IsChanged(std::string_view key) const { return _changedKeys.contains(std::string(key)); }

private:
    const std::set<std::string> _changedKeys{"SaveDataCoins", "SaveDataLives", "SaveDataOffers",
                                             "SaveDataWinStreak"};
    std::map<std::string, std::string> _confirmed;
    std::map<std::string, std::string> _pending;
};

void ExpectWhole(std::string_view key, const std::string& stored) {
    // With exceptions off, broken text gives a discarded value, which is not an object and fails
    // the next check. The ordered type keeps the members as written, which the checks on the last
    // two depend on.
    const auto record = nlohmann::ordered_json::parse(stored, nullptr, false);
    ASSERT_TRUE(record.is_object()) << key << ": " << stored;
    // One data member plus Version and SaveKey is the minimum; it also makes both steps back from
    // the end valid.
    ASSERT_GE(record.size(), 3u) << key;
    auto last = record.end();
    --last;
    EXPECT_EQ(last.key(), "SaveKey");
    EXPECT_EQ(last.value(), key);
    --last;
    EXPECT_EQ(last.key(), "Version");
    EXPECT_EQ(last.value(), "1.0") << key;
}

TEST(SaveRecordDurability, KilledWriterLeavesEveryRecordWholeWithTheLastOrThePreviousValue) {
    constexpr int Kills = 60;
    pr::test::TempDir folder;
    // The fixed seed repeats the same line counts, though the exact moment of each kill still
    // varies.
    std::mt19937 random(20240301);
    std::uniform_int_distribution<int> linesBeforeKill(1, 80);
    Expectations expected;

    for (int run = 0; run < Kills; ++run) {
        {
            // Runs start 100,000 values apart, so a text from an earlier run differs from those of
            // this run as long as a run writes fewer values than that.
            Writer writer(folder.Path(), run * 100'000);
            // The writer sends "R" after loading, so from here on all ten records exist on the
            // disk.
            ASSERT_EQ(writer.ReadLine(), "R") << "run " << run;
            // "W" and "D" lines alternate, so an odd count stops reading between the start and the
            // end of a write.
            for (int lines = linesBeforeKill(random); lines > 0; --lines) {
                auto line = writer.ReadLine();
                ASSERT_TRUE(line.has_value()) << "the writer stopped by itself in run " << run;
                expected.Follow(*line);
            }
            writer.KillAndWait();
            // The writer may have announced more than was read before the kill.
            while (auto line = writer.ReadLine())
                expected.Follow(*line);
        }

        // Opened only after the writer is gone, so this reads what the killed process left behind.
        pr::SqlitePreferenceStore store(pr::SqlitePreferenceStore::FileIn(folder.Path()));
        ASSERT_TRUE(store.IsPersistent()) << "run " << run;
        for (auto key : RecordKeys) {
            const std::string stored = store.GetString(key);
            ExpectWhole(key, stored);
            if (!expected.IsChanged(key)) continue;
            EXPECT_TRUE(expected.Allows(std::string(key), stored))
                << "run " << run << ", " << key << ": " << stored;
            expected.Settle(std::string(key), stored);
        }
        // A failed ASSERT in ExpectWhole returns from that helper alone, so the test must stop
        // itself here. Later runs use the same folder and would build on the bad state.
        if (HasFailure()) return;
    }
}

} // namespace
