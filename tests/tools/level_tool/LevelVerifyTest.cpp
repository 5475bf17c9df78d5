#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/levels/LevelTemplateWriter.h"
#include "platform/assets/Resources.h"
#include "platform/render/RenderSystem.h"
#include "tests/gameplay/fixtures/BoardFixture.h"
#include "tests/gameplay/fixtures/BoardLevels.h"
#include "tests/support/TestPaths.h"
#include "tools/level_tool/LevelReplay.h"
#include "tools/level_tool/LevelToolCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The level tool's verify command plays each level's solution through the game on a headless
// engine, so these levels are played for real: rope 1 of the crossing level lies over rope 0, and
// carrying its lower end (b2) to the top right corner leaves the two apart.
namespace {

/// Reaches the board tests' straight-rope layout without making a board fixture.
struct Layout : board_tests::BoardFixture {
    using BoardFixture::LayStraight;
};

struct VerifyCase {
    const char* name;
    std::vector<LevelMove> solution;
    float time;
    /// What the level's line says after the file name.
    std::string line;
    int exitCode;
};

class LevelVerify : public ::testing::TestWithParam<VerifyCase> {
protected:
    /// The crossing level with the given solution and time, written as a level file.
    std::filesystem::path WriteCrossingLevel(const std::string& name, std::vector<LevelMove> solution,
                                             float time,
                                             std::optional<TutorialTemplate> tutorial = std::nullopt) {
        auto colors = ColorSchemesSettingsReader::Load(pr::Resources(pr::test::SourceConfigDir()));
        EXPECT_TRUE(colors);
        auto parsed = LevelTemplateFile::Parse(board_tests::kCrossingRopes, name,
                                               FigureCatalog(colors.Value->GameElementsFigures));
        EXPECT_TRUE(parsed);
        LevelTemplate level = *parsed.Value;
        Layout::LayStraight(level, 1, 0);
        level.Solution = std::move(solution);
        level.Time = time;
        level.Tutorial = std::move(tutorial);
        std::filesystem::path file = folder.Path() / name;
        std::ofstream(file) << LevelTemplateWriter::Write(level);
        return file;
    }
    int Verify(const std::vector<std::filesystem::path>& files) {
        return LevelToolCommands(pr::test::SourceConfigDir()).Verify(files, out, err);
    }

    pr::test::TempDir folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_P(LevelVerify, PlaysTheSolutionAndSaysHowItEnded) {
    const VerifyCase& c = GetParam();
    std::filesystem::path file = WriteCrossingLevel("level.json", c.solution, c.time);
    EXPECT_EQ(Verify({file}), c.exitCode) << out.str();
    const std::string line = out.str();
    const std::string expected = file.string() + ": " + c.line;
    EXPECT_EQ(line.substr(0, expected.size()), expected) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << "one line per level: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Solutions, LevelVerify,
    ::testing::Values(
        VerifyCase{"Solved", {{"b2", {4, 0}}}, 30, "won, 1 move, ", 0},
        // The second move starts where the first one left the pin.
        VerifyCase{"SolvedInTwoMoves", {{"b2", {3, 2}}, {"b2", {4, 0}}}, 30, "won, 2 moves, ", 0},
        // A drop into its own slot is a move; the crossing stays and the board is not cleared.
        VerifyCase{"LeavesTheRopesCrossed", {{"b2", {2, 2}}}, 30, "stuck, 1 move, ", 1},
        VerifyCase{"DropsOntoAnotherPin", {{"b2", {4, 1}}, {"b2", {4, 0}}}, 30, "stuck, 0 moves, ", 1},
        VerifyCase{"RunsOutOfTime", {{"b2", {2, 2}}, {"b2", {2, 2}}, {"b2", {4, 0}}}, 1, "lost, ", 1},
        VerifyCase{"HasNoSolution", {}, 30, "no solution", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Nobody looks at a replay: while it plays, no render system exists, so no frame is drawn.
TEST_F(LevelVerify, DrawsNoFrameWhilePlaying) {
    std::filesystem::path file = WriteCrossingLevel("quiet.json", {{"b2", {4, 0}}}, 30);
    auto colors = ColorSchemesSettingsReader::Load(pr::Resources(pr::test::SourceConfigDir()));
    ASSERT_TRUE(colors);
    LevelReplay replay;
    std::string error;
    ASSERT_NE(replay.Load(file, *colors.Value, error), nullptr) << error;
    EXPECT_FALSE(replay.RunUntil([] { return pr::RenderSystem::TryCurrent() != nullptr; }, 1.0));
    EXPECT_EQ(replay.PlayLoaded().Result, SolutionResult::Won);
    EXPECT_EQ(pr::RenderSystem::TryCurrent(), nullptr);
}

TEST_F(LevelVerify, ExplainsWhyAMoveCouldNotBeMade) {
    std::filesystem::path file = WriteCrossingLevel("occupied.json", {{"b2", {4, 1}}}, 30);
    EXPECT_EQ(Verify({file}), 1);
    EXPECT_NE(out.str().find("pin b2 did not go into (4, 1)"), std::string::npos) << out.str();
}

TEST_F(LevelVerify, OnATutorialLevelAnotherPinDoesNotLift) {
    std::filesystem::path file =
        WriteCrossingLevel("tutorial.json", {{"a1", {0, 0}}}, 30, TutorialTemplate{"b2", {4, 0}});
    EXPECT_EQ(Verify({file}), 1);
    EXPECT_NE(out.str().find("stuck, 0 moves, 1.0 s: pin a1 did not lift at (0, 1)"), std::string::npos)
        << out.str();
}

TEST_F(LevelVerify, GoesOnAfterAFailedLevelAndFailsTheRun) {
    std::filesystem::path wrong = WriteCrossingLevel("wrong.json", {{"b2", {2, 2}}}, 30);
    std::filesystem::path right = WriteCrossingLevel("right.json", {{"b2", {4, 0}}}, 30);
    std::ofstream(folder.Path() / "broken.json") << "{";
    EXPECT_EQ(Verify({wrong, folder.Path() / "broken.json", right}), 1);
    const std::string lines = out.str();
    EXPECT_NE(lines.find(wrong.string() + ": stuck"), std::string::npos) << lines;
    EXPECT_NE(lines.find("the board is not cleared after the last move (2 ropes left)"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("broken.json: refused, not verified"), std::string::npos) << lines;
    EXPECT_NE(lines.find(right.string() + ": won, 1 move"), std::string::npos) << lines;
}

} // namespace
