/*
 * Runs the level sets reader on the shipped file, first as it stands and then with one JSON patch
 * at a time that spoils a single value. The unpatched run also loads each listed level, so a set
 * that names a level that cannot be loaded fails here. The patched runs go through Parse with text
 * in memory and look for an error at the expected place; the last test goes through Load with a
 * file name that cannot be read.
 */
#include "gameplay/loader/LevelSetsFile.h"

#include "gameplay/levels/LevelTemplateFile.h"
#include "platform/assets/AssetStore.h"
#include "platform/log/LogCapture.h"
#include "tests/gameplay/levels/TestLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class LevelSetsFileTest : public ::testing::Test {
protected:
    // Must stay above the store, which is created from it: members are initialised in the order of
    // their declaration.
    pr::Resources resources = level_tests::ShippedResources();
    std::shared_ptr<pr::AssetStore> store = pr::AssetStore::Create(resources);

    std::string ShippedText() const { return *resources.LoadText(LevelSetsFile::FileName).text; }
    // The result points into the given sets, so it is valid only while they live and their list is
    // unchanged; an id that is not found gives null.
    static const RemoteConfigLevelsData* Named(const LevelSets& sets, std::string_view id) {
        const auto& named = sets.RemoteConfigLevelsData;
        const auto found =
            std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.ConfigID == id; });
        return found == named.end() ? nullptr : &*found;
    }
};

TEST_F(LevelSetsFileTest, ShippedSetsNameDefaultAndAdFlowAndListOnlyPlayableLevels) {
    const DataResult<LevelSets> sets = LevelSetsFile::Load(resources, store);
    ASSERT_TRUE(sets);
    const RemoteConfigLevelsData* defaultSet = Named(*sets.Value, "default");
    ASSERT_NE(defaultSet, nullptr);
    ASSERT_NE(Named(*sets.Value, "ad_flow"), nullptr);
    // Compares pointers, not contents: the set chosen for the game scene and the one named
    // "default" must be the same object.
    EXPECT_EQ(sets.Value->LevelsSettings, defaultSet->LevelsSettings);

    const FigureCatalog figures = level_tests::ShippedFigures();
    for (const RemoteConfigLevelsData& named : sets.Value->RemoteConfigLevelsData) {
        // The lists are walked by address so that the tutorial check below can tell which of the
        // two it is in.
        for (const auto* list : {&named.LevelsSettings->TutorialLevels, &named.LevelsSettings->MainLevels}) {
            for (const LevelsParams& entry : *list) {
                const auto level = LevelTemplateFile::Load(resources, entry.Level.Key(), figures);
                EXPECT_TRUE(level) << named.ConfigID << ": " << entry.Level.Key();
                // The expectation above does not stop the test on failure, so the level is tested
                // again before its value is read. Only entries of the tutorial list must carry
                // tutorial data; nothing is asked of main levels here.
                if (level && list == &named.LevelsSettings->TutorialLevels) {
                    EXPECT_TRUE(level.Value->Tutorial) << entry.Level.Key() << " is listed as a tutorial";
                }
            }
        }
    }
}

// One broken version of the shipped file and the error it must give. The patch addresses the value
// as a JSON pointer, while the error uses member names with indices:
// "/LevelsSettings/0/MainLevels" is reported as "LevelsSettings[0].MainLevels".
struct RefusalCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of characters
    // that GoogleTest accepts there.
    const char* name;
    const char* patch;
    const char* path;
    // Only a part of the message, so its wording may change around these words; the path must
    // match in full.
    const char* problem;
};

// Takes WithParamInterface rather than TestWithParam because the fixture already derives from
// Test, and a second Test base would be ambiguous.
class LevelSetsFileRefusal : public LevelSetsFileTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LevelSetsFileRefusal, NamesTheFieldAndTheProblem) {
    const RefusalCase& c = GetParam();
    const std::string text = level_tests::Patched(ShippedText(), c.patch);
    const DataResult<LevelSets> sets = LevelSetsFile::Parse(text, LevelSetsFile::FileName, resources, store);
    ASSERT_FALSE(sets);
    // One matching error is enough, so a patch may cause further errors elsewhere without failing
    // its case.
    const bool isNamed = std::any_of(sets.Errors.begin(), sets.Errors.end(), [&](const DataError& error) {
        return error.File == LevelSetsFile::FileName && error.Path == c.path &&
               error.Problem.find(c.problem) != std::string::npos;
    });
    // Gathers the errors that were reported, so a failed case shows what came instead of the
    // expected one.
    std::string all;
    for (const DataError& error : sets.Errors)
        all += "\n  " + error.Text();
    EXPECT_TRUE(isNamed) << all;
}

// The patches rely on the layout of the shipped file: at least two sets, a tutorial in set 1, two
// main levels in set 0 and two named sets. Reordering or shortening these lists there can break
// cases here although the reader is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelSetsFileRefusal,
    ::testing::Values(
        RefusalCase{
            "MissingLevelFile",
            R"([{"op": "replace", "path": "/LevelsSettings/0/MainLevels/0/Level", "value": "level_999.json"}])",
            "LevelsSettings[0].MainLevels[0].Level", "no level file"},
        RefusalCase{"PathOutOfTheFolder",
                    R"([{"op": "replace", "path": "/LevelsSettings/1/TutorialLevels/0/Level",
                         "value": "../color_schemes.json"}])",
                    "LevelsSettings[1].TutorialLevels[0].Level", "no level file"},
        RefusalCase{
            "UnknownDifficulty",
            R"([{"op": "add", "path": "/LevelsSettings/0/MainLevels/1/Difficulty", "value": "Easy"}])",
            "LevelsSettings[0].MainLevels[1].Difficulty", "must be one of"},
        RefusalCase{"NoMainLevels",
                    R"([{"op": "replace", "path": "/LevelsSettings/0/MainLevels", "value": []}])",
                    "LevelsSettings[0].MainLevels", "at least one level"},
        RefusalCase{"UnknownAuthoredSet",
                    R"([{"op": "replace", "path": "/GameSceneLevelsSettings", "value": "main"}])",
                    "GameSceneLevelsSettings", "no level set of this name"},
        RefusalCase{
            "UnknownNamedSet",
            R"([{"op": "replace", "path": "/RemoteConfigLevelsData/1/LevelsSettings", "value": "adflow"}])",
            "RemoteConfigLevelsData[1].LevelsSettings", "no level set of this name"},
        RefusalCase{"SetNamedTwice",
                    R"([{"op": "replace", "path": "/LevelsSettings/1/Name", "value": "default"}])",
                    "LevelsSettings[1].Name", "same name"},
        RefusalCase{"MisspeltMember", R"([{"op": "add", "path": "/LevelDificultyConfig", "value": {}}])",
                    "LevelDificultyConfig", "unknown member"},
        RefusalCase{"NoDifficultySet", R"([{"op": "remove", "path": "/LevelDifficultyConfig"}])",
                    "LevelDifficultyConfig", "required"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSetsFileTest, AnUnreadableFileIsLoggedAndRefused) {
    pr::LogCapture log;
    const DataResult<LevelSets> sets = LevelSetsFile::Load(resources, store, "no_such_sets.json");
    EXPECT_FALSE(sets);
    EXPECT_TRUE(log.Contains("no_such_sets.json", pr::LogLevel::Error));
}

} // namespace
