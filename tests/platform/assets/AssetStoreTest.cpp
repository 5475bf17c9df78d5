/*
 * Checks the asynchronous loading of text assets through counted references. LoadAsync only queues
 * a request, Pump completes what was queued and runs the callbacks, and Release gives the
 * reference's share back, freeing the asset with the last one. The tests pump by hand, so each of
 * them decides exactly when a load may finish. They also cover failed files, throwing callbacks,
 * and references that are moved, dropped or left behind by their store.
 */
#include "platform/assets/AssetStore.h"
#include "platform/assets/AssetReference.h"

#include "platform/log/LogCapture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pr {
namespace {

namespace fs = std::filesystem;

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override { WriteLevel("first version"); }

    // Replaces the file's whole content. The temporary stream closes at the end of the statement,
    // so the text is on disk before a load reads it.
    void WriteLevel(const std::string& text) {
        fs::create_directories(_folder.Path() / "levels");
        std::ofstream(_folder.Path() / "levels" / "level_1.json", std::ios::binary | std::ios::trunc) << text;
    }

    // Declared before the store because members are initialised in this order and the store needs
    // the folder's path. The store exists before SetUp writes the level file.
    test::TempDir _folder;
    std::shared_ptr<AssetStore> _store = AssetStore::Create(Resources(_folder.Path()));
};

TEST_F(AssetStoreTest, ALoadCompletesOnTheNextPumpAndNeverInsideTheCall) {
    AssetReference level = _store->Reference("levels/level_1.json");
    int completions = 0;
    EXPECT_FALSE(level.IsLoadStarted());
    ASSERT_TRUE(level.LoadAsync([&] { ++completions; }));

    EXPECT_TRUE(level.IsLoadStarted());
    EXPECT_FALSE(level.IsDone());
    EXPECT_EQ(level.Asset(), nullptr);
    EXPECT_EQ(completions, 0);
    // A second request on a started reference is refused and its callback dropped, which is why
    // one completion is counted below and not two.
    EXPECT_FALSE(level.LoadAsync([&] { ++completions; }));

    _store->Pump();
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(level.IsDone());
    ASSERT_NE(level.Asset(), nullptr);
    EXPECT_EQ(level.Asset()->text, "first version");
    EXPECT_EQ(level.Asset()->name, "levels/level_1.json");

    // A finished load has left the queue, so pumping again does not call back twice.
    _store->Pump();
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetStoreTest, ReferencesShareOneAssetAndTheLastReleaseFreesIt) {
    AssetReference current = _store->Reference("levels/level_1.json");
    AssetReference preloaded = _store->Reference("levels/level_1.json");
    current.LoadAsync();
    _store->Pump();
    preloaded.LoadAsync();
    EXPECT_FALSE(preloaded.IsDone()) << "a loaded asset still completes on a later pump";
    _store->Pump();

    EXPECT_EQ(_store->ReferenceCount("levels/level_1.json"), 2);
    // Compares pointers: both references see the same object, not two equal copies.
    EXPECT_EQ(current.Asset(), preloaded.Asset());

    // Releasing one reference detaches only that one; the asset stays loaded for the other, and
    // the count goes from 2 to 1.
    current.Release();
    EXPECT_EQ(current.Asset(), nullptr);
    EXPECT_FALSE(current.IsLoadStarted());
    EXPECT_TRUE(_store->IsLoaded("levels/level_1.json"));
    EXPECT_EQ(preloaded.Asset()->text, "first version");

    preloaded.Release();
    EXPECT_FALSE(_store->IsLoaded("levels/level_1.json"));
    EXPECT_EQ(_store->ReferenceCount("levels/level_1.json"), 0);

    // Freed for real: a new load reads the file again.
    WriteLevel("second version");
    current.LoadAsync();
    _store->Pump();
    EXPECT_EQ(current.Asset()->text, "second version");
}

TEST_F(AssetStoreTest, ReleaseBeforeCompletionCancelsAndDestroyedReferencesRelease) {
    int completions = 0;
    {
        AssetReference dropped = _store->Reference("levels/level_1.json");
        dropped.LoadAsync([&] { ++completions; });
        // The move hands over the pending load with its one count. The source reads as not
        // started, so only the new owner releases when the scope ends.
        AssetReference moved = std::move(dropped);
        EXPECT_FALSE(dropped.IsLoadStarted());
        EXPECT_EQ(_store->ReferenceCount("levels/level_1.json"), 1);
    }
    // The request was queued but its reference is gone, so the pump must neither call back nor
    // leave the asset loaded.
    _store->Pump();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(_store->ReferenceCount("levels/level_1.json"), 0);
    EXPECT_FALSE(_store->IsLoaded("levels/level_1.json"));
}

TEST_F(AssetStoreTest, ALoadAskedForInACompletionWaitsForTheFollowingPump) {
    AssetReference first = _store->Reference("levels/level_1.json");
    AssetReference next = _store->Reference("levels/level_1.json");
    // This request is made while Pump is running. It waits for the next call, so completions that
    // keep asking for loads cannot hold one Pump forever.
    first.LoadAsync([&] { next.LoadAsync(); });
    _store->Pump();
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(next.IsLoadStarted());
    EXPECT_FALSE(next.IsDone());
    _store->Pump();
    EXPECT_TRUE(next.IsDone());
}

TEST_F(AssetStoreTest, AFailedLoadCompletesWithItsErrorAndIsTriedAgainAfterRelease) {
    LogCapture log;
    AssetReference missing = _store->Reference("levels/level_2.json");
    bool completed = false;
    missing.LoadAsync([&] { completed = true; });
    _store->Pump();

    EXPECT_TRUE(completed);
    // Done means finished, not successful: callers have to look at Asset or Error as well.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.Asset(), nullptr);
    EXPECT_NE(missing.Error().find("'levels/level_2.json' cannot be loaded: no such file"),
              std::string::npos);
    EXPECT_TRUE(log.Contains("levels/level_2.json", LogLevel::Error));

    // The failure stays with the reference until it is released; after that the same reference can
    // load again, and its old error is cleared.
    missing.Release();
    std::ofstream(_folder.Path() / "levels" / "level_2.json") << "arrived";
    missing.LoadAsync();
    _store->Pump();
    ASSERT_NE(missing.Asset(), nullptr);
    EXPECT_EQ(missing.Asset()->text, "arrived");
    EXPECT_TRUE(missing.Error().empty());
}

TEST_F(AssetStoreTest, AThrowingCompletionIsLoggedAndTheOtherLoadsStillComplete) {
    LogCapture log;
    AssetReference failing = _store->Reference("levels/level_1.json");
    AssetReference other = _store->Reference("levels/level_1.json");
    // Requested first, so an exception that escaped the pump would keep the second load from
    // completing.
    failing.LoadAsync([] { throw std::runtime_error("builder broke"); });
    bool otherDone = false;
    other.LoadAsync([&] { otherDone = true; });
    _store->Pump();
    EXPECT_TRUE(otherDone);
    EXPECT_TRUE(log.Contains("builder broke", LogLevel::Exception));
}

TEST_F(AssetStoreTest, AReferenceOutlivingItsStoreReadsAsNotStarted) {
    AssetReference level = _store->Reference("levels/level_1.json");
    level.LoadAsync();
    _store->Pump();
    // Drops the fixture's handle to the store. The checks below show that a loaded reference does
    // not keep the store alive and that its calls, Release included, still return normally.
    _store.reset();
    EXPECT_FALSE(level.IsLoadStarted());
    EXPECT_FALSE(level.IsDone());
    EXPECT_EQ(level.Asset(), nullptr);
    EXPECT_FALSE(level.LoadAsync());
    level.Release();
}

} // namespace
} // namespace pr
