/*
 * Drives LevelLoader over small level files written to a test folder and watches what it plays,
 * keeps and refuses. Every file has a time of its own (11 for t1, 21 to 23 for m1 to m3), so a
 * level's timer tells which file it came from. Loads are coroutines: StartLoad begins one, and
 * running frames lets templates arrive and destroyed objects go. The folder's store counts
 * references, which shows the templates the loader holds.
 */
#include "gameplay/loader/LevelLoader.h"

#include "gameplay/loader/LevelNumbers.h"

#include "platform/log/LogCapture.h"
#include "platform/tasks/Flows.h"
#include "tests/gameplay/level/LevelTestDoubles.h"
#include "tests/gameplay/levels/TestLevels.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>

namespace {

using level_road_tests::LevelRoadFixture;

// Shared between the test and the coroutine that fills it, so a load still running when the test
// lets go has somewhere valid to write.
struct LoadResult {
    // Needed beside the level, because a refused load also ends with a null level.
    bool isDone = false;
    LevelManager* level = nullptr;
};

// Takes both arguments by value: they must live in the coroutine's frame, which can outlast the
// call that started it.
pr::Task<void> Capture(pr::Task<LevelManager*> load, std::shared_ptr<LoadResult> result) {
    result->level = co_await std::move(load);
    result->isDone = true;
}

class LevelLoaderTest : public LevelRoadFixture {
protected:
    LevelLoaderTest() {
        folder.WriteLevel("t1.json", 11);
        folder.WriteLevel("m1.json", 21);
        folder.WriteLevel("m2.json", 22);
        folder.WriteLevel("m3.json", 23);
    }

    // Has to come before any load or preload, since the loader is null until then.
    void MakeLoader(std::shared_ptr<LevelsSettings> set, std::vector<RemoteConfigLevelsData> named = {}) {
        loader = std::make_unique<LevelLoader>(std::move(set), std::move(named), levelObjects);
    }
    // Does not wait or run frames. If the template is already held, isDone is set by the time this
    // returns, and several tests depend on that.
    std::shared_ptr<LoadResult> StartLoad(int levelNumber) {
        auto result = std::make_shared<LoadResult>();
        pr::Forget(Capture(loader->LoadLevel(levelNumber), result));
        return result;
    }
    // Takes the flag by reference so that each frame sees its current value. The limit of 1200
    // frames ends the wait for a load that never finishes.
    void RunUntil(const bool& condition) {
        for (int frame = 0; frame < 1200 && !condition; ++frame)
            RunFrames(1);
    }
    LevelManager* Load(int levelNumber) {
        const auto result = StartLoad(levelNumber);
        RunUntil(result->isDone);
        EXPECT_TRUE(result->isDone);
        return result->level;
    }
    // Unlike Load it does not check that the preload finished; tests look at the store for that.
    void Preload(int levelNumber) {
        const auto isDone = level_road_tests::StartFlow(loader->PreloadLevel(levelNumber));
        RunUntil(*isDone);
    }
    // Counts a template from the moment it is asked for, while IsHeld turns true only when it has
    // arrived.
    int References(const std::string& file) const { return folder.Store()->ReferenceCount("levels/" + file); }
    bool IsHeld(const std::string& file) const { return folder.Store()->IsLoaded("levels/" + file); }
    // Gives -1 for no level, a time that no file uses, so a failed load shows up as a failed
    // comparison and not as a crash.
    static float TimeOf(const LevelManager* level) {
        return level ? level->LevelTimer()->CurrentValue() : -1;
    }

    std::unique_ptr<LevelLoader> loader;
};

TEST_F(LevelLoaderTest, FirstLoadTakesThePreloadedTemplateAtOnceAndPreloadsTheNext) {
    MakeLoader(folder.MakeSet({"t1.json"}, {"m1.json", "m2.json"}));
    Preload(1);
    ASSERT_TRUE(IsHeld("t1.json"));
    EXPECT_EQ(References("m1.json"), 0);

    // No frame runs between the request and the check, which is what proves that the preloaded
    // template was used at once.
    const auto result = StartLoad(1);
    ASSERT_TRUE(result->isDone) << "a preloaded level loads within the request";
    EXPECT_EQ(TimeOf(result->level), 11);
    EXPECT_EQ(loader->CurrentLevel(), result->level);
    EXPECT_EQ(loader->LevelNumber(), 1);
    EXPECT_EQ(References("m1.json"), 1);
    // The next template is already referenced but needs a frame to arrive.
    RunFrames(1);
    EXPECT_TRUE(IsHeld("m1.json"));
}

struct AgainCase {
    const char* name;
    // Whether the level is destroyed before it is asked for again. Its template must stay held in
    // both cases.
    bool isUnloadedFirst;
};

class LevelLoaderSameNumber : public LevelLoaderTest, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(LevelLoaderSameNumber, RestartsFromTheKeptTemplateWithNoLoadingAndNoNewPreload) {
    // With one tutorial entry, level 2 is m1 and level 3 is m2, so m3 must stay untouched
    // throughout.
    MakeLoader(folder.MakeSet({"t1.json"}, {"m1.json", "m2.json", "m3.json"}));
    LevelManager* first = Load(2);
    ASSERT_NE(first, nullptr);
    // The first level is used and run for a frame; the new one must still start with its full time
    // and no move made.
    first->ProcessBoosterWindowOpened();
    RunFrames(1);
    if (GetParam().isUnloadedFirst) {
        loader->DestroyCurrentLevel(false);
        EXPECT_EQ(loader->CurrentLevel(), nullptr);
        RunFrames(1);
    }

    const auto again = StartLoad(2);
    ASSERT_TRUE(again->isDone);
    ASSERT_NE(again->level, nullptr);
    EXPECT_EQ(levelObjects.built.size(), 2u);
    EXPECT_EQ(TimeOf(again->level), 21);
    EXPECT_FALSE(again->level->IsFirstMoveMade());
    // Still one reference each: asking for the same level again must not add a second one.
    EXPECT_EQ(References("m1.json"), 1);
    EXPECT_EQ(References("m2.json"), 1);
    EXPECT_EQ(References("m3.json"), 0);
    EXPECT_TRUE(IsHeld("m1.json"));
    // The old object is only gone once a frame has run.
    RunFrames(1);
    EXPECT_FALSE(levelObjects.built.front().level) << "the old level object is destroyed";
}

INSTANTIATE_TEST_SUITE_P(Requests, LevelLoaderSameNumber,
                         ::testing::Values(AgainCase{"WhileOnTheField", false},
                                           AgainCase{"AfterUnload", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoaderTest, RestartReplacesTheLevelObjectAtOnce) {
    MakeLoader(folder.MakeSet({"t1.json"}, {"m1.json"}));
    LevelManager* first = Load(1);
    ASSERT_NE(first, nullptr);
    LevelManager* restarted = loader->Restart();
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, first);
    // The old level can still be read here because no frame has run since the restart.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "the old board neither shows nor takes input";
    EXPECT_EQ(TimeOf(restarted), 11);
    EXPECT_EQ(loader->CurrentLevel(), restarted);
}

TEST_F(LevelLoaderTest, HoldsOnlyTheCurrentAndTheNextTemplateAndWrapsTheMainList) {
    MakeLoader(folder.MakeSet({"t1.json"}, {"m1.json", "m2.json", "m3.json"}));
    // The entry at levelNumber - 1 is the current file and the one after it the next. Seven
    // entries serve six levels, as level 6 needs a next one too. For level 4 the pair is m3 and
    // m1, where the main list wraps.
    const std::vector<std::string> order{"t1.json", "m1.json", "m2.json", "m3.json",
                                         "m1.json", "m2.json", "m3.json"};
    for (int levelNumber = 1; levelNumber <= 6; ++levelNumber) {
        LevelManager* level = Load(levelNumber);
        RunFrames(1);
        ASSERT_NE(level, nullptr) << "level " << levelNumber;
        const std::set<std::string> expected{order[levelNumber - 1], order[levelNumber]};
        std::set<std::string> held;
        for (const char* file : {"t1.json", "m1.json", "m2.json", "m3.json"})
            if (IsHeld(file)) held.insert(file);
        EXPECT_EQ(held, expected) << "after level " << levelNumber;
        EXPECT_EQ(TimeOf(level), levelObjects.Last().time);
    }
    EXPECT_EQ(levelObjects.Last().time, 22) << "level 6 is the second main level again";
}

TEST_F(LevelLoaderTest, MainListOfOneEntryPlaysOnAcrossLevels) {
    MakeLoader(folder.MakeSet({}, {"m1.json"}));
    for (int levelNumber = 1; levelNumber <= 3; ++levelNumber) {
        const auto result = StartLoad(levelNumber);
        RunFrames(2);
        ASSERT_TRUE(result->isDone) << "level " << levelNumber;
        EXPECT_EQ(TimeOf(result->level), 21) << "level " << levelNumber;
        // The current and the next level share this file, yet it is referenced once.
        EXPECT_EQ(References("m1.json"), 1);
    }
}

TEST_F(LevelLoaderTest, TheLastLevelNumberLoadsAndPreloadsItselfAgain) {
    MakeLoader(folder.MakeSet({"t1.json"}, {"m1.json", "m2.json"}));
    // (1,000,000 - 2) % 2 == 0: the first main level.
    LevelManager* level = Load(LevelNumbers::Last);
    RunFrames(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(TimeOf(level), 21);
    EXPECT_EQ(loader->LevelNumber(), LevelNumbers::Last);
    EXPECT_TRUE(IsHeld("m1.json"));
    // The number after the last would give (1,000,001 - 2) % 2 = 1, which is m2.
    EXPECT_FALSE(IsHeld("m2.json")) << "nothing comes after the last level number";
}

TEST_F(LevelLoaderTest, NumbersOutsideTheLevelRangeAreRefusedAndLogged) {
    MakeLoader(folder.MakeSet({"t1.json"}, {"m1.json"}));
    // The nearest numbers on both sides of the range, and the ends of int, where adding or
    // subtracting one would overflow.
    for (const int levelNumber : {0, -1, INT_MIN, LevelNumbers::Last + 1, INT_MAX}) {
        // A new capture for each number, so an earlier message cannot satisfy the check.
        pr::LogCapture log;
        EXPECT_EQ(Load(levelNumber), nullptr) << levelNumber;
        EXPECT_TRUE(log.Contains("is not a level number", pr::LogLevel::Error)) << levelNumber;
        EXPECT_EQ(loader->CurrentLevel(), nullptr);
    }
}

struct SetNameCase {
    const char* name;
    const char* setName;
    // True when the set named "ad_flow" is expected; otherwise the authored set must stay in use.
    bool isSwitched;
};

class LevelLoaderSetSwitch : public LevelLoaderTest, public ::testing::WithParamInterface<SetNameCase> {};

TEST_P(LevelLoaderSetSwitch, TakesTheFirstSetOfTheNameIgnoringCase) {
    auto authored = folder.MakeSet({"t1.json"}, {"m1.json", "m2.json"});
    auto other = folder.MakeSet({"t1.json"}, {"m2.json", "m1.json"});
    auto shadowed = folder.MakeSet({"t1.json"}, {"m3.json"});
    // The last two names differ only in case, so the earlier entry must win even when the later
    // one is spelled exactly as asked.
    MakeLoader(authored, {{"default", authored}, {"ad_flow", other}, {"AD_FLOW", shadowed}});
    loader->UpdateLevelsSetFromConfig(GetParam().setName);
    // Compares addresses: the loader must use that very set object, not one with equal contents.
    EXPECT_EQ(&loader->Settings(), GetParam().isSwitched ? other.get() : authored.get());
}

INSTANTIATE_TEST_SUITE_P(Names, LevelLoaderSetSwitch,
                         ::testing::Values(SetNameCase{"SameCase", "ad_flow", true},
                                           SetNameCase{"UpperCase", "AD_FLOW", true},
                                           SetNameCase{"MixedCase", "Ad_Flow", true},
                                           SetNameCase{"NoSuchSet", "adflow", false},
                                           SetNameCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoaderTest, LoadAfterASetSwitchPlaysTheNewSetsLevel) {
    auto authored = folder.MakeSet({"t1.json"}, {"m1.json", "m2.json"});
    auto other = folder.MakeSet({"t1.json"}, {"m2.json", "m1.json"});
    MakeLoader(authored, {{"ad_flow", other}});
    // Fetches m1, which is level 2 in the authored set. After the switch level 2 is m2 and m1 is
    // level 3, so the single reference checked at the end belongs to the new preload.
    Preload(2);
    loader->UpdateLevelsSetFromConfig("ad_flow");
    LevelManager* level = Load(2);
    EXPECT_EQ(TimeOf(level), 22);
    RunFrames(1);
    EXPECT_EQ(References("m1.json"), 1) << "only the next level's template stays, the old preload is let go";
}

struct BadTemplateCase {
    const char* name;
    /// Written as levels/bad.json; none: the file is missing, unless the level is built without
    /// its controller from a valid file.
    const char* text;
    // The file is then valid, and the refusal comes from building the level and not from reading
    // it.
    bool isBuiltWithoutController;
};

class LevelLoaderBadTemplate : public LevelLoaderTest,
                               public ::testing::WithParamInterface<BadTemplateCase> {};

TEST_P(LevelLoaderBadTemplate, IsRefusedAtLoadAndLeavesNoLevelToRestart) {
    const BadTemplateCase& c = GetParam();
    if (c.text) folder.Write("bad.json", c.text);
    if (c.isBuiltWithoutController) folder.WriteLevel("bad.json", 30);
    MakeLoader(folder.MakeSet({}, {"m1.json", "bad.json", "m2.json"}));
    // Puts a level on the field first, so that the refusal has something to clear away.
    ASSERT_EQ(TimeOf(Load(1)), 21);
    // Starts after level 1 has loaded and asked for its next template, so the error has to be
    // logged by the load of level 2 itself.
    pr::LogCapture log;

    // Set only now, so that it affects the building of level 2 and not of level 1.
    levelObjects.isNextWithoutController = c.isBuiltWithoutController;
    EXPECT_EQ(Load(2), nullptr);
    EXPECT_TRUE(log.Contains("levels/bad.json", pr::LogLevel::Error));
    EXPECT_EQ(loader->CurrentLevel(), nullptr);
    // With no level loaded the number is -1, and Restart has nothing to work from.
    EXPECT_EQ(loader->LevelNumber(), -1);
    EXPECT_EQ(loader->Restart(), nullptr);
    RunFrames(1);
    EXPECT_EQ(pr::test::EngineFixture::Scenes().FindObjectOfType<SimpleInputManager>(), nullptr)
        << "no half-made level stays behind";

    // The level played before is loaded afresh, not restarted from a template that is gone.
    EXPECT_EQ(TimeOf(Load(1)), 21);
    EXPECT_EQ(TimeOf(Load(3)), 22);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LevelLoaderBadTemplate,
    ::testing::Values(BadTemplateCase{"MissingFile", nullptr, false}, BadTemplateCase{"NotJson", "{", false},
                      BadTemplateCase{"NoRopes",
                                      R"({"grid": {"rows": 1, "columns": 1, "cellSize": {"x": 1, "y": 1},
                                                      "gridPivot": {"x": 0, "y": 0, "z": 0}}, "pins": [], "ropes": []})",
                                      false},
                      BadTemplateCase{"NoController", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoaderTest, ATemplateThatNeverArrivesEndsTheLoadAtTheBound) {
    // Keeps the requested template from arriving, so only the time bound can end the load.
    isPumping = false;
    MakeLoader(folder.MakeSet({"t1.json"}, {"m1.json"}));
    pr::LogCapture log;
    const auto result = StartLoad(1);
    // Stops 0.1 seconds short of the bound; the 0.2 seconds run afterwards end 0.1 past it.
    RunSeconds(LevelLoader::TemplateLoadBoundMilliseconds / 1000.0 - 0.1);
    EXPECT_FALSE(result->isDone);
    RunSeconds(0.2);
    EXPECT_TRUE(result->isDone);
    EXPECT_EQ(result->level, nullptr);
    EXPECT_TRUE(log.Contains("did not load within", pr::LogLevel::Error));
}

} // namespace
