/*
 * Checks the bookkeeping of the in-memory preference store, which counts writes and flushes and
 * can be told to fail, so that tests can assert on how their code saves.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

TEST(MemoryPreferenceStore, CountsWritesPerKeyFlushesAndTheirOrder) {
    MemoryPreferenceStore store;
    store.SetString("SaveDataCoins", "a");
    store.Flush();
    store.SetString("SaveDataLives", "b");
    store.SetString("SaveDataCoins", "c");
    store.Flush();
    store.DeleteKey("SaveDataLives");
    store.DeleteAll();

    EXPECT_EQ(store.WriteCount(), 5);
    // DeleteAll adds to the total of 5 but belongs to no key: it shows up neither in the counts
    // per key nor in WrittenKeys.
    EXPECT_EQ(store.WriteCount("SaveDataCoins"), 2);
    EXPECT_EQ(store.WriteCount("SaveDataLives"), 2);
    EXPECT_EQ(store.WriteCount("never"), 0);
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_EQ(store.WrittenKeys(),
              (std::vector<std::string>{"SaveDataCoins", "SaveDataLives", "SaveDataCoins", "SaveDataLives"}));

    store.SetInt("kept", 1);
    store.ResetCounters();
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_EQ(store.FlushCount(), 0);
    EXPECT_TRUE(store.WrittenKeys().empty());
    // Resetting clears the counters only; the stored values stay.
    EXPECT_EQ(store.GetInt("kept"), 1);
}

TEST(MemoryPreferenceStore, AFailingStoreKeepsTheOldValueAndLogs) {
    MemoryPreferenceStore store;
    store.SetInt("coins", 10);
    store.SetFailing(true);
    // Capturing starts after the successful set, so the four errors counted below are one for each
    // failing call.
    LogCapture log;

    EXPECT_FALSE(store.SetInt("coins", 20));
    EXPECT_FALSE(store.DeleteKey("coins"));
    EXPECT_FALSE(store.DeleteAll());
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    // Failed calls are still counted: the caller did ask.
    EXPECT_EQ(store.WriteCount("coins"), 3);
    EXPECT_EQ(store.FlushCount(), 1);

    store.SetFailing(false);
    EXPECT_TRUE(store.SetInt("coins", 20));
    EXPECT_EQ(store.GetInt("coins"), 20);
}

} // namespace
} // namespace pr
