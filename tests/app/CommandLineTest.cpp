/*
 * Checks the two steps a command line goes through: Parse turns words into options or one error
 * text, and CheckPaths then tests the folders and files those options name. Parsing is checked
 * with plain words and touches no files here, while the path cases run against a small folder tree
 * built afresh for each case. Errors from Parse are compared in full, so a change of wording there
 * has to be made in the table too.
 */
#include "app/CommandLine.h"

#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace pr {
namespace {

// Lets a test write the words as a braced list. The views point at string literals, which live for
// the whole program, so nothing dangles after the call.
std::variant<CommandLineOptions, std::string> ParseWords(std::vector<std::string_view> words) {
    return CommandLine::Parse(words);
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
    // Mixes values given as the next word with values after an equals sign. The folder with a
    // space stays one word, as the words arrive already split.
    auto parsed = ParseWords({"--headless", "--frames", "600", "--data-dir=/tmp/pr data", "--config-dir",
                              "cfg", "--screenshot", "shots/end.png", "--level", "7", "--level-set=ad_flow",
                              "--autoplay", "3"});
    // The streamed text is evaluated only when the assertion fails, and then the variant does hold
    // the string. Evaluated on success, std::get would throw.
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<CommandLineOptions>(parsed);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 600);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/pr data"));
    EXPECT_EQ(options.configDir, std::filesystem::path("cfg"));
    EXPECT_EQ(options.screenshot, std::filesystem::path("shots/end.png"));
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.level, 7);
    EXPECT_EQ(options.levelSet, "ad_flow");
    // A count is stored as {false, 3}; the word "all" further down becomes {true, 0}, where the
    // flag and not the count carries the meaning.
    EXPECT_EQ(options.autoplay, (AutoplayRequest{false, 3}));

    // No words at all is a valid line, and options that were not given stay without a value
    // instead of taking a default number.
    auto empty = ParseWords({});
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(empty));
    EXPECT_FALSE(std::get<CommandLineOptions>(empty).frames.has_value());
    EXPECT_FALSE(std::get<CommandLineOptions>(empty).autoplay.has_value());

    auto all = ParseWords({"--autoplay=all"});
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(all));
    EXPECT_EQ(std::get<CommandLineOptions>(all).autoplay, (AutoplayRequest{true, 0}));
}

struct BadLine {
    const char* name;
    std::vector<std::string_view> words;
    // The whole message, not a part of it.
    const char* error;
};

class CommandLineErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineErrors, NameWhatIsWrong) {
    auto parsed = ParseWords(GetParam().words);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), GetParam().error);
}

// Several cases sit right at a limit. Levels 0 and 1000001 are the first numbers outside the
// range, and 2147483648 is one more than a 32-bit int holds, yet it must give the same range
// message. An option that ends the line "needs a value", while one followed by an equals sign and
// nothing gets its own text, such as "needs a file". For an unknown option the message quotes just
// the part before the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(
        BadLine{"Unknown", {"--fullscreen"}, "unknown option \"--fullscreen\""},
        BadLine{"UnknownWithValue", {"--lvl=3"}, "unknown option \"--lvl\""},
        BadLine{"Positional", {"level1.json"}, "unexpected argument \"level1.json\""},
        BadLine{"MissingValue", {"--frames"}, "--frames needs a value"},
        BadLine{"NotANumber",
                {"--frames", "ten"},
                "--frames needs a whole number of frames, 0 or more, not \"ten\""},
        BadLine{
            "Negative", {"--frames=-5"}, "--frames needs a whole number of frames, 0 or more, not \"-5\""},
        BadLine{"TrailingText",
                {"--frames", "12x"},
                "--frames needs a whole number of frames, 0 or more, not \"12x\""},
        BadLine{"FlagWithValue", {"--headless=yes"}, "--headless takes no value"},
        BadLine{"EmptyFolder", {"--data-dir="}, "--data-dir needs a folder"},
        BadLine{"EmptyFile", {"--screenshot="}, "--screenshot needs a file"},
        BadLine{"MissingFile", {"--frames", "3", "--screenshot"}, "--screenshot needs a value"},
        BadLine{"LevelZero", {"--level", "0"}, "--level needs a level number from 1 to 1000000, not \"0\""},
        BadLine{"LevelNotANumber",
                {"--level=first"},
                "--level needs a level number from 1 to 1000000, not \"first\""},
        BadLine{"LevelBeyondTheLast",
                {"--level", "1000001"},
                "--level needs a level number from 1 to 1000000, not \"1000001\""},
        BadLine{"LevelBeyondInt",
                {"--level", "2147483648"},
                "--level needs a level number from 1 to 1000000, not \"2147483648\""},
        BadLine{"EmptyLevelSet", {"--level-set="}, "--level-set needs the name of a level set"},
        BadLine{"AutoplayWord",
                {"--autoplay", "some"},
                "--autoplay needs a number of levels, 1 or more, or \"all\", not \"some\""},
        BadLine{"AutoplayNone",
                {"--autoplay=0"},
                "--autoplay needs a number of levels, 1 or more, or \"all\", not \"0\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The folders the options name, in a fresh folder holding "config/levels.json", "empty/" and "file".
struct PathCase {
    const char* name;
    // Null in this and the next two fields means that the option was not given, which differs from
    // naming a path that does not exist.
    const char* configDir;
    const char* dataDir;
    const char* screenshot;
    const char* error; // empty: the paths are fine
};

class CommandLinePaths : public ::testing::TestWithParam<PathCase> {
protected:
    // The member root is built before this body runs, so the folder already exists. Each stream is
    // a temporary that closes at the end of its statement, so both files are written out before a
    // test looks at them.
    CommandLinePaths() {
        std::filesystem::create_directories(root.Path() / "config");
        std::filesystem::create_directories(root.Path() / "empty");
        std::ofstream(root.Path() / "config" / "levels.json") << "{}";
        std::ofstream(root.Path() / "file") << "x";
    }
    // Turns a table entry into an option value: null becomes no value, "empty" becomes the folder
    // of that name under the fresh root.
    std::optional<std::filesystem::path> At(const char* relative) const {
        if (relative == nullptr) return std::nullopt;
        return root.Path() / relative;
    }
    test::TempDir root;
};

TEST_P(CommandLinePaths, AreRefusedWhenMissingOrMisplacedAndNothingIsCreated) {
    const PathCase& c = GetParam();
    CommandLineOptions options;
    options.configDir = At(c.configDir);
    options.dataDir = At(c.dataDir);
    options.screenshot = At(c.screenshot);
    const std::string error = CommandLine::CheckPaths(options);
    if (std::string_view(c.error).empty()) {
        EXPECT_EQ(error, "");
    } else {
        // Searching for a part keeps the changing path of the temporary folder out of the table;
        // the full text is printed on failure.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // Holds for every case, above all for those that name a path inside "missing": a check may
    // refuse such a path but must not make its folders.
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "missing"));
}

// A data folder or screenshot may be new as long as the folder it goes into exists. "empty/new/"
// is the subtle case: std::filesystem takes "empty/new" as the parent of a path with a trailing
// slash, yet the folder that has to exist is "empty". For "missing/shots/end.png" the message
// names the direct parent, "missing/shots", not the topmost folder that is absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLinePaths,
    ::testing::Values(PathCase{"AllFine", "config", "data", "shot.png", ""},
                      PathCase{"NothingNamed", nullptr, nullptr, nullptr, ""},
                      PathCase{"ExistingDataFolder", nullptr, "empty", nullptr, ""},
                      PathCase{"DataFolderWithTrailingSlash", nullptr, "empty/new/", nullptr, ""},
                      PathCase{"MissingConfig", "missing", nullptr, nullptr, "is not a folder"},
                      PathCase{"EmptyConfig", "empty", nullptr, nullptr, "holds no configuration"},
                      PathCase{"ConfigIsAFile", "file", nullptr, nullptr, "is not a folder"},
                      PathCase{"DataFolderInMissingFolder", nullptr, "missing/data", nullptr,
                               "missing\" it goes into does not exist"},
                      PathCase{"DataFolderIsAFile", nullptr, "file", nullptr, "is a file, not a folder"},
                      PathCase{"ScreenshotInMissingFolder", nullptr, nullptr, "missing/shots/end.png",
                               "missing/shots\" it goes into does not exist"},
                      PathCase{"ScreenshotIsAFolder", nullptr, nullptr, "empty", "is a folder, not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
