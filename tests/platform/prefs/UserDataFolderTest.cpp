/*
 * Checks how the folder for user data is chosen and created. Resolve is given its environment as
 * an argument, so the tests need not alter the variables of the process.
 */
#include "platform/prefs/UserDataFolder.h"

#include "platform/log/LogCapture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pr {
namespace {

namespace fs = std::filesystem;

// One row of the table. The environment holds the XDG data folder first and the home folder
// second; an empty string stands for an unset variable.
struct FolderCase {
    const char* name;
    std::optional<fs::path> dataDir;
    UserDataFolder::Environment environment;
    fs::path expected;
};

class UserDataFolderResolution : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserDataFolderResolution, PicksTheFolder) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(UserDataFolder::Resolve(c.dataDir, c.environment), c.expected);
}

// An override is used as it is, with no "pinropes" added, and beats both variables. A relative one
// is joined to the current folder and normalised, so "runs/./one" ends in "runs/one". A relative
// XDG path is skipped in favour of the home folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataFolderResolution,
    ::testing::Values(
        FolderCase{"XdgAbsolute", std::nullopt, {"/xdg/data", "/home/ann"}, "/xdg/data/pinropes"},
        FolderCase{"XdgRelativeIsIgnored",
                   std::nullopt,
                   {"rel/data", "/home/ann"},
                   "/home/ann/.local/share/pinropes"},
        FolderCase{"NoXdg", std::nullopt, {"", "/home/ann"}, "/home/ann/.local/share/pinropes"},
        FolderCase{"OverrideWins", fs::path("/srv/run/data"), {"/xdg/data", "/home/ann"}, "/srv/run/data"},
        FolderCase{"RelativeOverrideIsMadeAbsolute",
                   fs::path("runs/./one"),
                   {"/xdg", "/home/ann"},
                   fs::current_path() / "runs/one"},
        FolderCase{
            "EmptyOverrideIsNoOverride", fs::path(), {"/xdg/data", "/home/ann"}, "/xdg/data/pinropes"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(UserDataFolder, EnsureExistsCreatesNestedFoldersAndReportsAFileInTheWay) {
    test::TempDir root;
    const fs::path nested = root.Path() / "a" / "b" / "pinropes";
    EXPECT_TRUE(UserDataFolder::EnsureExists(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    // The second call finds the folder already there, which counts as success.
    EXPECT_TRUE(UserDataFolder::EnsureExists(nested));

    const fs::path file = root.Path() / "file";
    // The temporary stream closes at the end of the statement, so the file exists before the
    // check.
    std::ofstream(file) << "x";
    LogCapture log;
    EXPECT_FALSE(UserDataFolder::EnsureExists(file));
    EXPECT_TRUE(log.Contains("Cannot create the user data folder", LogLevel::Error));
}

} // namespace
} // namespace pr
