/*
 * Runs the solve and generate commands on real files in a temporary folder, with the settings from
 * the source tree. Each test calls a command, then checks its exit code, the text it printed and
 * the files it left, reading levels back through LevelFiles. The fixture's output streams collect
 * the text of all commands in one test, so searches in them cover everything printed so far.
 */
#include "tools/level_tool/ContentCommands.h"
#include "gameplay/levels/LevelTemplateWriter.h"
#include "tests/support/TestPaths.h"
#include "tools/level_tool/BoardClass.h"
#include "tools/level_tool/LevelFiles.h"
#include "tools/level_tool/LevelGenerator.h"
#include "tools/level_tool/LevelRating.h"
#include "tools/level_tool/LevelRatings.h"
#include "tools/level_tool/LevelSolver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class ContentCommandsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so tests can rely on `settings` being
    // loaded.
    void SetUp() override {
        std::ostringstream err;
        auto loaded = LevelFiles::LoadSettings(pr::test::SourceConfigDir(), err);
        ASSERT_TRUE(loaded) << err.str();
        settings = *loaded;
    }
    // Fatal asserts need a function returning void, so a failed read is recorded with EXPECT and
    // an empty level is returned to let the caller go on.
    LevelTemplate ReadBack(const std::filesystem::path& file) {
        std::ostringstream err;
        auto level = LevelFiles::Read(file, settings, err);
        EXPECT_TRUE(level) << err.str();
        return level.value_or(LevelTemplate{});
    }

    ColorSchemesSettings settings;
    pr::test::TempDir folder;
    ContentCommands commands{pr::test::SourceConfigDir()};
    std::ostringstream out, err;
};

TEST_F(ContentCommandsTest, SolveStoresTheSolverAnswerAndLeavesAnUnsolvedLevelAlone) {
    LevelGenerator generator(LevelGenerator::Steps()[3], LevelFiles::FigureNames(settings));
    auto generated = generator.Generate(3001, 200, [](const LevelGenerator::Candidate&) {});
    ASSERT_TRUE(generated);
    LevelTemplate* level = &generated->Level;
    // The answer is copied before it is cleared. The file is written without a solution, so one
    // found in it later must have been put there by the command.
    std::vector<LevelMove> expected = level->Solution;
    level->Solution.clear();
    std::filesystem::path solvable = folder.Path() / "solvable.json";
    ASSERT_TRUE(LevelFiles::Write(solvable, *level, err));
    // Locking every pin leaves nothing to move.
    for (PinTemplate& pin : level->Pins)
        pin.IsLocked = pin.Kind == PinKind::Movable;
    std::filesystem::path stuck = folder.Path() / "stuck.json";
    ASSERT_TRUE(LevelFiles::Write(stuck, *level, err));
    std::string stuckText = LevelTemplateWriter::Write(*level);

    // The exit code is 1 because one of the two levels has no solution, yet the solvable one,
    // listed first, must still be solved and stored.
    EXPECT_EQ(commands.Solve({solvable, stuck}, out, err), 1);
    EXPECT_EQ(ReadBack(solvable).Solution, expected);
    // Compares the raw text instead of the parsed level, so even a rewrite that only changed the
    // formatting would fail.
    std::ostringstream stuckNow;
    stuckNow << std::ifstream(stuck).rdbuf();
    EXPECT_EQ(stuckNow.str(), stuckText);
    EXPECT_NE(out.str().find("solvable.json: solved in"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("stuck.json: unsolvable"), std::string::npos) << out.str();
}

// Step 0 has to give a level of one move, with a tutorial that points at the pin of that move.
TEST_F(ContentCommandsTest, GenerateWritesReadableLevelsWithTheirSolutionAndRefusesAnUnknownStep) {
    std::filesystem::path file = folder.Path() / "generated.json";
    ASSERT_EQ(commands.Generate(0, 1002, {file}, out, err), 0) << err.str();
    LevelTemplate level = ReadBack(file);
    EXPECT_EQ(level.Solution.size(), 1u);
    ASSERT_TRUE(level.Tutorial);
    EXPECT_EQ(level.Tutorial->Pin, level.Solution.front().Pin);
    EXPECT_NE(out.str().find("candidate 0"), std::string::npos) << "a line per candidate";

    // The number of steps is the first index past the last step. The command must return 1 and
    // leave no file behind.
    int steps = static_cast<int>(LevelGenerator::Steps().size());
    EXPECT_EQ(commands.Generate(steps, 1, {folder.Path() / "none.json"}, out, err), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none.json"));
}

// Both files are in one folder, where the second run finds the first level. Each finished level
// also needs an entry in the folder's ratings that agrees with its file.
TEST_F(ContentCommandsTest, GenerateRefusesABoardAnotherLevelHasAndKeepsTheRatings) {
    std::filesystem::path first = folder.Path() / "level_a.json", second = folder.Path() / "level_b.json";
    ASSERT_EQ(commands.Generate(3, 3001, {first}, out, err), 0) << err.str();
    // The same seed again, beside the first: its first board is taken, so another one is made.
    ASSERT_EQ(commands.Generate(3, 3001, {second}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("the same board as level_a.json"), std::string::npos) << out.str();
    EXPECT_NE(BoardClass::Of(ReadBack(first)), BoardClass::Of(ReadBack(second)));

    std::optional<LevelRatings> ratings = LevelRatings::Load(folder.Path(), err);
    ASSERT_TRUE(ratings);
    for (const std::filesystem::path& file : {first, second}) {
        // Entries are looked up by bare file name, such as "level_a.json", without the folder.
        const LevelRatings::Entry* entry = ratings->Find(file.filename().string());
        ASSERT_NE(entry, nullptr) << file;
        LevelTemplate level = ReadBack(file);
        EXPECT_EQ(entry->Step, 3);
        EXPECT_EQ(entry->Moves, static_cast<int>(level.Solution.size()));
        // The time in the level must be the one computed from the stored rating and move count, so
        // the two files cannot drift apart.
        EXPECT_EQ(level.Time, LevelRating::Timer(entry->Rating, entry->Moves));
        EXPECT_FALSE(level.Tutorial);
    }
}

} // namespace
