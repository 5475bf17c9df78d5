/*
 * Runs a saver whose files live in one temporary folder and whose read-only resources come from a
 * second one. Values go out through a save and come back through a load, so the tests check both
 * the file on disk and the value read. The two loading paths fail differently: loading a saved
 * file throws, while loading a resource logs an error and returns a default value. File names
 * given to save and delete are cut down to their last part before use.
 */
#include "foundation/utilities/json/FileJsonSaver.h"

#include "platform/log/LogCapture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Defaulted equality compares both members, so a failed resource load can be checked against
// Progress{}, which is level 0 with an empty name.
struct Progress {
    int Level = 0;
    std::string Name;
    friend bool operator==(const Progress&, const Progress&) = default;
};
// This macro reads each key with at(), so a text that lacks Level or Name throws instead of
// keeping the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, Level, Name)

void WriteText(const std::filesystem::path& path, const std::string& text) {
    // An output stream does not create folders, so they must exist first. The stream is a
    // temporary: it is flushed and closed at the end of its statement, before the saver reads the
    // file.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class FileJsonSaverTest : public testing::Test {
protected:
    // Members are built in the order they are declared: both folders must come before the objects
    // that take their paths, and resources before the saver that receives it.
    pr::test::TempDir data;
    pr::test::TempDir resourcesFolder;
    pr::Resources resources{resourcesFolder.Path()};
    FileJsonSaver saver{data.Path(), resources};
    pr::LogCapture log;
};

TEST_F(FileJsonSaverTest, SavesUnderResourcesByFileNameAndLoadsBack) {
    ASSERT_TRUE(saver.SaveJsonToFile(Progress{7, "seven"}, "any/folder/progress.json"));
    const auto written = data.Path() / "Resources" / "progress.json";
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_FALSE(std::filesystem::exists(written.string() + ".tmp"));
    EXPECT_EQ(saver.LoadJsonFromFile<Progress>("progress.json"), (Progress{7, "seven"}));

    ASSERT_TRUE(saver.SaveJsonToFile(Progress{8, "eight"}, "progress.json"));
    EXPECT_EQ(saver.LoadJsonFromFile<Progress>("progress.json"), (Progress{8, "eight"}));
}

TEST_F(FileJsonSaverTest, DeletesOnlyTheSavedFileByItsNameAndAnswersFalseWhenThereIsNone) {
    ASSERT_TRUE(saver.SaveJsonToFile(Progress{7, "seven"}, "progress.json"));
    // This is the file that "../progress.json" would reach from Resources if the folder part of
    // the name were followed.
    const auto outside = data.Path() / "progress.json";
    WriteText(outside, "kept");
    EXPECT_TRUE(saver.DeleteFile("../progress.json")) << "the name alone is used, under Resources";
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Resources" / "progress.json"));
    EXPECT_TRUE(std::filesystem::exists(outside)) << "nothing outside the folder is touched";
    EXPECT_FALSE(saver.DeleteFile("progress.json"));
    EXPECT_THROW(saver.LoadJsonFromFile<Progress>("progress.json"), std::runtime_error);
}

TEST_F(FileJsonSaverTest, LoadingAMissingOrDamagedFileThrows) {
    EXPECT_THROW(saver.LoadJsonFromFile<Progress>("missing.json"), std::runtime_error);
    // The text is well-formed JSON, but Level holds a string; the failed conversion must surface
    // as the same error type as bad syntax.
    WriteText(data.Path() / "Resources" / "bad.json", R"({"Level":"seven"})");
    EXPECT_THROW(saver.LoadJsonFromFile<Progress>("bad.json"), JsonParseError);
}

TEST_F(FileJsonSaverTest, LoadsFromTheResourcesFolder) {
    WriteText(resourcesFolder.Path() / "levels" / "start.json", R"({"Level":3,"Name":"three"})");
    EXPECT_EQ(saver.LoadJsonFromResources<Progress>("levels/start"), (Progress{3, "three"}));
    EXPECT_EQ(saver.LoadJsonFromResources<Progress>("levels/start.json"), (Progress{3, "three"}));
}

TEST_F(FileJsonSaverTest, MissingOrDamagedResourceGivesTheDefaultAndAnError) {
    // The name is given without an extension, yet the logged one ends in .json: the extension is
    // added before the lookup.
    EXPECT_EQ(saver.LoadJsonFromResources<Progress>("levels/none"), Progress{});
    EXPECT_TRUE(log.Contains("Failed to load JSON file: levels/none.json", pr::LogLevel::Error));

    WriteText(resourcesFolder.Path() / "broken.json", "{\"Level\":");
    EXPECT_EQ(saver.LoadJsonFromResources<Progress>("broken.json"), Progress{});
    EXPECT_TRUE(log.Contains("broken.json", pr::LogLevel::Error));
}

} // namespace
