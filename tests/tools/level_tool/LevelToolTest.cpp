/*
 * Runs the level tool's bake and validate steps on small levels written as JSON text. The fixture
 * loads the real settings once per test, and the tests then either call the baker directly on a
 * parsed level or go through the command object with files in a temporary folder. The command
 * tests read three results: the exit code, the text streams and the file left on disk.
 */
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "platform/assets/Resources.h"
#include "tests/support/TestPaths.h"
#include "tools/level_tool/LevelBaker.h"
#include "tools/level_tool/LevelToolCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The first rope is a chain of two elements joined at pin m, the second a single element, so the
// level has 2 + 1 = 3 elements. The element from m to b gives no length or particle count, which
// the parser has to accept.
constexpr const char* kLevel = R"({
  "grid": {"rows": 2, "columns": 3, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -0.75, "y": 0, "z": -0.5}},
  "pins": [
    {"id": "a", "slot": {"column": 0, "row": 0}}, {"id": "m", "slot": {"column": 2, "row": 0}},
    {"id": "b", "slot": {"column": 2, "row": 1}}, {"id": "c", "slot": {"column": 0, "row": 1}},
    {"id": "d", "slot": {"column": 1, "row": 1}}
  ],
  "ropes": [
    {"elements": [{"begin": "a", "end": "m", "ropeMaxLength": 1.2, "particleCount": 25}, {"begin": "m", "end": "b"}]},
    {"elements": [{"begin": "c", "end": "d", "ropeMaxLength": 0.7, "particleCount": 15}]}
  ]
})";

class LevelTool : public ::testing::Test {
protected:
    void SetUp() override {
        auto read = ColorSchemesSettingsReader::Load(pr::Resources(pr::test::SourceConfigDir()));
        ASSERT_TRUE(read);
        settings = *read.Value;
    }
    LevelTemplate Parse(const std::string& text) {
        // Parsing needs the figure catalog from the loaded settings, so SetUp has to succeed
        // first. Errors are added as test failures without stopping the test, and a refused text
        // gives an empty level instead of a dereferenced missing value.
        auto parsed = LevelTemplateFile::Parse(text, "tool", FigureCatalog(settings.GameElementsFigures));
        for (const DataError& error : parsed.Errors)
            ADD_FAILURE() << error.Text();
        return parsed ? *parsed.Value : LevelTemplate{};
    }
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        std::filesystem::path file = folder.Path() / name;
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a command opens the file.
        std::ofstream(file) << text;
        return file;
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    ColorSchemesSettings settings;
    pr::test::TempDir folder;
};

TEST_F(LevelTool, BakeSettlesEveryElementAndIsTheSameEveryTime) {
    LevelTemplate level = Parse(kLevel);
    LevelBaker::Result first = LevelBaker::Bake(level, settings, "tool");
    EXPECT_TRUE(first.Settled);
    EXPECT_EQ(first.Elements, 3);
    for (const RopeTemplate& rope : first.Level.Ropes)
        for (const RopeElementTemplate& element : rope.Elements) {
            ASSERT_TRUE(element.RopeSaveData);
            EXPECT_GE(element.RopeSaveData->Positions.size(), static_cast<size_t>(element.ParticleCount));
        }
    // The second bake starts from a level that already carries stored shapes, so equality also
    // shows that those shapes do not influence the result.
    EXPECT_EQ(LevelBaker::Bake(first.Level, settings, "tool").Level, first.Level)
        << "baking again from the same pins gives the same state";
}

TEST_F(LevelTool, BakeWritesAFileThatValidatesAndKeepsEverythingElse) {
    std::filesystem::path file = WriteFile("level.json", kLevel);
    std::ostringstream out, err;
    LevelToolCommands commands(pr::test::SourceConfigDir());
    ASSERT_EQ(commands.Bake({file}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("level.json: baked 3 elements, settled after"), std::string::npos) << out.str();
    LevelTemplate baked = Parse(ReadFile(file));
    LevelTemplate original = Parse(kLevel);
    for (RopeTemplate& rope : baked.Ropes)
        for (RopeElementTemplate& element : rope.Elements) {
            // The stored shapes are what baking adds. Once each is seen to exist it is dropped, so
            // that the comparison below covers the rest of the level.
            EXPECT_TRUE(element.RopeSaveData);
            element.RopeSaveData.reset();
        }
    EXPECT_EQ(baked, original);
    EXPECT_EQ(commands.Validate({file}, out, err), 0);
}

TEST_F(LevelTool, RefusedLevelsAreNamedAndLeftAlone) {
    std::string broken =
        R"({"grid": {"rows": 0, "columns": 1, "cellSize": {"x": 1, "y": 1}, "gridPivot": {"x": 0, "y": 0, "z": 0}}, "pins": [], "ropes": []})";
    std::filesystem::path file = WriteFile("broken.json", broken);
    std::ostringstream out, err;
    LevelToolCommands commands(pr::test::SourceConfigDir());
    EXPECT_EQ(commands.Validate({file}, out, err), 1);
    EXPECT_NE(out.str().find("broken.json: refused"), std::string::npos);
    EXPECT_NE(err.str().find("grid.rows"), std::string::npos) << err.str();
    EXPECT_EQ(commands.Bake({file}, out, err), 1);
    // Comparing the whole text shows that a refused bake does not rewrite the file.
    EXPECT_EQ(ReadFile(file), broken);
    // The streams still hold the earlier messages, so this case looks for a file name that none of
    // them contains.
    EXPECT_EQ(commands.Validate({folder.Path() / "missing.json"}, out, err), 1);
    EXPECT_NE(err.str().find("missing.json: cannot be opened"), std::string::npos);
}

} // namespace
