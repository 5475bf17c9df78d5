/*
 * Runs the parser and the writer over the level files in the source tree's config folder, found by
 * listing it, so a new level is covered without a change here. Both tests go through
 * LoadShippedLevels, which itself checks each level and returns those that loaded. The first test
 * then compares counts, and the second gathers board features over all levels together.
 */
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/levels/LevelTemplateWriter.h"
#include "tests/gameplay/levels/TestLevels.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

/// The resources-relative paths of every level file shipped in config/levels/, in name order.
std::vector<std::string> ShippedLevelPaths() {
    std::vector<std::string> paths;
    const auto folder = pr::test::SourceConfigDir() / LevelTemplateFile::Folder;
    // Does not descend into subfolders, and gives the entries in no fixed order, hence the sort
    // below.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(
                (std::filesystem::path(LevelTemplateFile::Folder) / entry.path().filename()).string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Checks while it loads: a bad file is reported with its errors and skipped, so the remaining
// files are still checked in the same run.
std::vector<LevelTemplate> LoadShippedLevels() {
    const pr::Resources resources = level_tests::ShippedResources();
    const FigureCatalog figures = level_tests::ShippedFigures();
    std::vector<LevelTemplate> levels;
    for (const std::string& path : ShippedLevelPaths()) {
        const auto result = LevelTemplateFile::Load(resources, path, figures);
        std::string errors;
        for (const DataError& error : result.Errors)
            errors += "\n  " + error.Text();
        EXPECT_TRUE(result) << path << errors;
        if (!result) continue;
        EXPECT_FALSE(result.Value->Solution.empty()) << path << " has no solution";
        // Compares optionals, so a rewritten text that fails to parse counts as a difference and
        // does not crash the test.
        EXPECT_EQ(LevelTemplateFile::Parse(LevelTemplateWriter::Write(*result.Value), path, figures).Value,
                  result.Value)
            << path << " does not survive a rewrite";
        levels.push_back(*result.Value);
    }
    return levels;
}

TEST(ShippedLevels, EveryLevelLoadsHasASolutionAndSurvivesARewrite) {
    // With no files at all the comparison of sizes would pass as 0 == 0.
    EXPECT_FALSE(ShippedLevelPaths().empty());
    EXPECT_EQ(LoadShippedLevels().size(), ShippedLevelPaths().size());
}

// The hand-made levels are where every board feature is first played, so together they must keep
// showing each of them.
TEST(ShippedLevels, TogetherShowEveryBoardFeature) {
    // A key seen for the first time starts as false, and |= keeps it true once one level has shown
    // the feature.
    std::map<std::string, bool> shown;
    for (const LevelTemplate& level : LoadShippedLevels()) {
        shown["tutorial"] |= level.Tutorial.has_value();
        shown["several crossing ropes"] |= level.Ropes.size() >= 2;
        for (const RopeTemplate& rope : level.Ropes) {
            // Exact counts: a rope of four elements would show neither this feature nor the next.
            shown["rope of two elements"] |= rope.Elements.size() == 2;
            shown["rope of three elements"] |= rope.Elements.size() == 3;
        }
        for (const PinTemplate& pin : level.Pins) {
            shown["static pin"] |= pin.Kind == PinKind::Static;
            shown["locked pin"] |= pin.IsLocked;
            shown["marked pin"] |= pin.SwapStateOnPlayerFinishMove;
            shown["pin figure"] |= pin.Figure != kNoFigure;
        }
        for (const SlotTemplate& slot : level.Grid.Slots) {
            shown["locked slot"] |= slot.IsLocked;
            shown["marked slot"] |= slot.SwapStateOnPlayerFinishMove;
            shown["slot figure"] |= slot.Figure != kNoFigure;
        }
    }
    // These names must match the keys set above. A name that is not among them is created as false
    // by the lookup and fails.
    for (const char* feature : {"tutorial", "several crossing ropes", "rope of two elements",
                                "rope of three elements", "static pin", "locked pin", "marked pin",
                                "pin figure", "locked slot", "marked slot", "slot figure"})
        EXPECT_TRUE(shown[feature]) << "no shipped level shows: " << feature;
}

} // namespace
