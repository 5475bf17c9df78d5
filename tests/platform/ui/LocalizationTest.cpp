/*
 * Checks how language files are loaded, how terms are looked up and how label texts follow the
 * language. The file tests write JSON into a temporary folder, load it through Resources and read
 * both the returned texts and the captured log. Failed loads are tried on top of a good one, to
 * show that the earlier texts survive. The label test skips files and feeds JSON to the
 * interface's own Localization, the one its LocalizedText listens to.
 */
#include "platform/ui/Localization.h"
#include "platform/assets/Resources.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/support/TestPaths.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace pr {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void WriteLanguage(const std::string& language, const std::string& json) {
        std::filesystem::create_directories(folder.Path() / "localization");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(folder.Path() / "localization" / (language + ".json")) << json;
    }
    // Has to come before resources, which is built from its path.
    test::TempDir folder;
    Resources resources{folder.Path()};
    Localization localization;
    LogCapture log;
};

TEST_F(LocalizationTest, TermsAreLookedUpAndAMissingTermShowsItselfWithOneWarning) {
    WriteLanguage("en", R"({"play": "Play", "level": "Level {0}"})");
    ASSERT_TRUE(localization.Load(resources, "en"));
    EXPECT_EQ(localization.Language(), "en");
    EXPECT_EQ(localization.Get("play"), "Play");
    EXPECT_EQ(localization.Get("level"), "Level {0}");
    EXPECT_EQ(localization.Get("shop"), "shop");
    // Asked a second time on purpose: the count below stays at 1 only if a missing term is
    // reported once.
    EXPECT_EQ(localization.Get("shop"), "shop");
    EXPECT_TRUE(log.Contains("no text for the term \"shop\" in \"en\"", LogLevel::Warning));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// A null json means that no file is written. expectedLog needs to be just a part of the logged
// error.
struct BadFileCase {
    const char* name;
    const char* language;
    const char* json;
    const char* expectedLog;
};

// Defined above the table because the table keeps its c_str(); it has to be built first and stay
// unchanged. The brackets are balanced, so the depth is what gets it rejected, not the syntax.
const std::string kNestedTooDeep = "{\"play\": " + std::string(100000, '[') + std::string(100000, ']') + "}";

const BadFileCase kBadFiles[] = {
    {"nested_too_deep", "it", kNestedTooDeep.c_str(), "nested deeper than 64"},
    {"missing_file", "de", nullptr, "localization/de.json"},
    {"not_json", "fr", "{\"play\": ", "localization/fr.json is not a JSON object"},
    {"an_array", "es", "[\"Play\"]", "localization/es.json is not a JSON object"},
    {"path_in_language", "../en", nullptr, "is not a language code"},
};

class LocalizationBadFiles : public LocalizationTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(LocalizationBadFiles, KeepTheTextsThereWereAndSaySo) {
    WriteLanguage("en", R"({"play": "Play"})");
    ASSERT_TRUE(localization.Load(resources, "en"));
    if (GetParam().json) WriteLanguage(GetParam().language, GetParam().json);
    EXPECT_FALSE(localization.Load(resources, GetParam().language));
    // The failed load must change neither the language name nor the texts.
    EXPECT_EQ(localization.Language(), "en");
    EXPECT_EQ(localization.Get("play"), "Play");
    EXPECT_TRUE(log.Contains(GetParam().expectedLog, LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalizationBadFiles, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, EntriesThatAreNoTextsAreSkippedAndTheRestKept) {
    WriteLanguage("en", R"({"play": "Play", "lives": 5, "menu": {"a": "b"}})");
    ASSERT_TRUE(localization.Load(resources, "en"));
    EXPECT_EQ(localization.Get("play"), "Play");
    // Uses Has, since Get would answer a missing term with the term itself.
    EXPECT_FALSE(localization.Has("lives"));
    EXPECT_TRUE(log.Contains("the term \"lives\" has a value of type number instead", LogLevel::Error));
    EXPECT_TRUE(log.Contains("the term \"menu\" has a value of type object instead", LogLevel::Error));
}

TEST_F(LocalizationTest, TheShippedEnglishTextsLoad) {
    // Reads the project's real config folder, not the temporary one.
    Resources shipped(test::SourceConfigDir());
    ASSERT_TRUE(localization.Load(shipped, "en"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_TRUE(localization.Has("common_ok"));
}

class LocalizedTextTest : public test::UIFixture {};

TEST_F(LocalizedTextTest, FillsItsTextAndFollowsALanguageChange) {
    Localization& localization = Interface().GetLocalization();
    ASSERT_TRUE(localization.LoadFromJson("en", R"({"play": "Play"})", "en test texts"));
    Canvas& canvas = MakeCanvas("canvas");
    GameObject& object = MakeRect("label", canvas.GetTransform(), {0, 0, 100, 20}).GetGameObject();
    Text& text = object.AddComponent<Text>();
    object.AddComponent<LocalizedText>().SetTerm("play");
    // The text is filled as soon as the term is set; no refresh is needed.
    EXPECT_EQ(text.GetText(), "Play");
    ASSERT_TRUE(localization.LoadFromJson("de", R"({"play": "Spielen"})", "de test texts"));
    EXPECT_EQ(text.GetText(), "Spielen");
    object.SetActive(false);
    ASSERT_TRUE(localization.LoadFromJson("en", R"({"play": "Play"})", "en test texts"));
    EXPECT_EQ(text.GetText(), "Spielen") << "a disabled text does not follow";
    // Turning the object on again makes it catch up with the language loaded in the meantime.
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), "Play");
}

} // namespace
} // namespace pr
