/*
 * Generates three small levels, lets the tool arrange them into two sets, and checks the lines of
 * the resulting report. SetUp does the generating and arranging, in that order, because arranging
 * works on the level files and on a sets file that must already exist. The tests then read the
 * report as text, one for the arranged sets and one after replacing them with a faulty
 * arrangement.
 */
#include "tools/level_tool/SetCommands.h"
#include "tests/support/TestPaths.h"
#include "tools/level_tool/ContentCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Three generated levels in a folder of their own, a sets file naming them, arranged by the tool.
class SetCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(levels);
        ContentCommands content(pr::test::SourceConfigDir());
        ASSERT_EQ(content.Generate(2, 2000, {levels / "level_001.json", levels / "level_002.json"}, out, err),
                  0)
            << out.str() << err.str();
        ASSERT_EQ(content.Generate(4, 4000, {levels / "level_003.json"}, out, err), 0) << err.str();
        std::ofstream(sets) << R"({"LevelsSettings": [
            {"Name": "default", "MainLevels": [{"Level": "level_001.json"}]},
            {"Name": "ad_flow", "MainLevels": [{"Level": "level_001.json"}]}]})";
        // The levels are passed as 3, 1, 2, so the rising order checked later cannot come from the
        // order of the arguments.
        ASSERT_EQ(commands.Arrange(
                      sets, {levels / "level_003.json", levels / "level_001.json", levels / "level_002.json"},
                      out, err),
                  0)
            << err.str();
    }
    std::string Report() {
        std::ostringstream report;
        // The exit code is dropped here because the callers look at the text; the first test
        // checks the code with a call of its own.
        commands.Report(sets, report, err);
        return report.str();
    }
    // A passed check starts with "ok" and four spaces, a failed one with "FAIL" and two, so both
    // prefixes are six characters wide and the spaces must match exactly.
    static bool Holds(const std::string& report, const std::string& check) {
        return report.find("ok    " + check) != std::string::npos;
    }

    // Members are initialised in the order of declaration, and both paths below are built from
    // this folder, so it has to stay first.
    pr::test::TempDir folder;
    std::filesystem::path levels = folder.Path() / "levels";
    std::filesystem::path sets = folder.Path() / "level_sets.json";
    SetCommands commands{pr::test::SourceConfigDir()};
    std::ostringstream out, err;
};

TEST_F(SetCommandsTest, ArrangedSetsFollowTheRuleAndRiseButAreTooFewToShip) {
    std::string report = Report();
    EXPECT_TRUE(Holds(report, "no duplicate class twice")) << report;
    EXPECT_TRUE(Holds(report, "every badge follows the rating rule")) << report;
    EXPECT_TRUE(Holds(report, "every timer follows the rating rule")) << report;
    EXPECT_TRUE(Holds(report, "every level rated for its solution")) << report;
    EXPECT_TRUE(Holds(report, "each block of 20 levels' mean rating")) << report;
    EXPECT_NE(report.find("FAIL  at least 200 main levels"), std::string::npos) << report;
    EXPECT_EQ(commands.Report(sets, out, err), 1);
    // The four-rope level is the hardest and comes last.
    EXPECT_LT(report.find("level_002.json"), report.find("level_003.json"));
}

TEST_F(SetCommandsTest, ReportsABoardShippedTwiceAWrongBadgeAndAnUnratedLevel) {
    // A copy of level 2 under another name: the same board, and not rated.
    std::filesystem::copy_file(levels / "level_002.json", levels / "level_004.json");
    // Opening the file empties it, so this replaces the arranged sets. Only level_001 carries a
    // badge, which gives the single wrong badge expected below.
    std::ofstream(sets) << R"({"LevelsSettings": [{"Name": "default", "MainLevels": [
        {"Level": "level_001.json", "Difficulty": "VeryHard"}, {"Level": "level_002.json"},
        {"Level": "level_004.json"}]}]})";
    std::string report = Report();
    // The count is of shared classes, not of levels: two levels on one board make 1.
    EXPECT_NE(report.find("FAIL  no duplicate class twice (1 classes shared)"), std::string::npos) << report;
    EXPECT_NE(report.find("shared by level_002.json, level_004.json"), std::string::npos) << report;
    EXPECT_NE(report.find("FAIL  every badge follows the rating rule (1 do not)"), std::string::npos)
        << report;
    EXPECT_NE(report.find("FAIL  every level rated for its solution (1 not)"), std::string::npos) << report;
}

} // namespace
