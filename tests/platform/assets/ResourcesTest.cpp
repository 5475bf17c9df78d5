/*
 * Checks which paths a resources folder serves and with which message it refuses the rest. The
 * fixture lays out files inside and beside the folder, with links between them, and the tests run
 * tables of paths through LoadText. A result is either the text or an error that names the reason.
 */
#include "platform/assets/Resources.h"

#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pr {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders too, so the first call for a folder also brings it into being.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A resources folder with a secret file and folder beside it, and links that try to reach them.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write(_root / "ok.txt", "fine");
        Write(_root / "levels" / "level_1.json", R"({"Grid":{}})");
        Write(_folder.Path() / "secret.txt", "secret");
        Write(_folder.Path() / "outside" / "more.txt", "secret too");
        // A relative link target is resolved from the link's own folder, so this points at the
        // secret file beside the root. The folder must already exist, which the writes above
        // ensure.
        fs::create_symlink("../secret.txt", _root / "escape.txt");
        fs::create_directory_symlink(_folder.Path() / "outside", _root / "linked");
        // Stays inside the folder, so it must load: links are judged by where they lead, not
        // refused as such.
        fs::create_symlink("ok.txt", _root / "alias.txt");
    }

    test::TempDir _folder;
    // Derived from the temporary folder and therefore declared after it.
    fs::path _root = _folder.Path() / "config";
};

TEST_F(ResourcesTest, LoadsFilesInsideTheFolder) {
    const Resources resources(_root);
    const std::pair<const char*, const char*> cases[] = {
        {"ok.txt", "fine"},
        {"./ok.txt", "fine"},
        {"levels/level_1.json", R"({"Grid":{}})"},
        {"levels//level_1.json", R"({"Grid":{}})"},
        {"alias.txt", "fine"},
    };
    for (const auto& [path, text] : cases) {
        const TextLoadResult loaded = resources.LoadText(path);
        ASSERT_TRUE(loaded) << path << ": " << loaded.error;
        EXPECT_EQ(*loaded.text, text);
    }
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheFolderOrNameNoFile) {
    const Resources resources(_root);
    // Any ".." is refused, even in levels/../ok.txt, which would end inside the folder. The last
    // entry passes its length of 11 because a plain literal would be cut at the NUL and read as
    // ok.txt, a valid name; for the same reason the table holds std::string.
    const std::pair<std::string, const char*> cases[] = {
        {"", "the path is empty"},
        {(_folder.Path() / "secret.txt").string(), "absolute paths are not allowed"},
        {"/etc/passwd", "absolute paths are not allowed"},
        {"../secret.txt", "\"..\" is not allowed"},
        {"levels/../../secret.txt", "\"..\" is not allowed"},
        {"levels/../ok.txt", "\"..\" is not allowed"},
        {"escape.txt", "leads out of the resources folder"},
        {"linked/more.txt", "leads out of the resources folder"},
        {"missing.txt", "no such file"},
        {"levels", "not a file"},
        {std::string("ok.txt\0.png", 11), "NUL"},
    };
    for (const auto& [path, reason] : cases) {
        const TextLoadResult loaded = resources.LoadText(path);
        EXPECT_FALSE(loaded) << path;
        // Looks for the reason as part of the message, leaving the rest of the wording free.
        EXPECT_NE(loaded.error.find(reason), std::string::npos) << path << ": " << loaded.error;
    }
}

TEST_F(ResourcesTest, AMissingFolderIsNamedInEveryError) {
    // Constructing on a folder that does not exist succeeds; the problem is reported by the load.
    const Resources resources(_folder.Path() / "nowhere");
    const TextLoadResult loaded = resources.LoadText("ok.txt");
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("nowhere' does not exist"), std::string::npos) << loaded.error;
}

TEST(ResourcesRoot, ConfigDirWinsElseTheFolderBesideTheExecutableIsUsed) {
    // A given folder is returned as it stands and takes precedence over the one beside the
    // executable.
    EXPECT_EQ(Resources::DefaultRoot(fs::path("/srv/config")), fs::path("/srv/config"));
    // The build copies config/ beside every test program.
    const Resources beside(Resources::DefaultRoot(std::nullopt));
    EXPECT_EQ(beside.Root(), Resources::ExecutableFolder() / "config");
    EXPECT_TRUE(beside.LoadText("README.md")) << beside.LoadText("README.md").error;
}

} // namespace
} // namespace pr
