/*
 * Checks a settings object that is loaded from a JSON asset on first use and then kept. Each test
 * starts with no instance and an empty temporary folder, writes an asset or leaves it out, and
 * then calls Instance. The instance and the resource source outlive a single test, so SetUp and
 * TearDown reset both.
 */
#include "foundation/utilities/extensions/ScriptableSingleton.h"

#include "platform/log/LogCapture.h"
#include "platform/loop/BuildFlags.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct GameSettings final : ScriptableSingleton<GameSettings> {
    static constexpr const char* FileName = "GameSettings";
    int Lives = 5;
    std::string Greeting = "hello";
    static inline int created = 0;

protected:
    // Counts the instances that start from defaults; one read from an asset leaves the count at 0.
    void OnCreate() override { ++created; }
};
// With this macro a key missing from the JSON takes its value from a default-constructed
// GameSettings. It has to stand in the same namespace as the type for the JSON library to find the
// functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameSettings, Lives, Greeting)

class ScriptableSingletonTest : public testing::Test {
protected:
    // The debug flag is saved before it is changed, so TearDown can put it back. The old instance
    // goes before the counter is set to 0.
    void SetUp() override {
        _wasDebug = pr::BuildFlags::IsDebugBuild();
        pr::BuildFlags::SetDebugBuild(true);
        GameSettings::ResetInstance();
        GameSettings::created = 0;
        SettingsAssets::SetResources(&resources);
    }
    void TearDown() override {
        // The pointer is cleared while the fixture still exists; afterwards it would point to a
        // destroyed member.
        SettingsAssets::SetResources(nullptr);
        GameSettings::ResetInstance();
        pr::BuildFlags::SetDebugBuild(_wasDebug);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next read.
    void WriteAsset(const std::string& text) { std::ofstream(folder.Path() / "GameSettings.json") << text; }

    // Must be declared before resources, which is built from its path.
    pr::test::TempDir folder;
    pr::Resources resources{folder.Path()};
    pr::LogCapture log;

private:
    bool _wasDebug = false;
};

TEST_F(ScriptableSingletonTest, ReadsTheAssetOnceAndKeepsIt) {
    WriteAsset(R"({"Lives":9})");
    GameSettings& settings = GameSettings::Instance();
    EXPECT_EQ(settings.Lives, 9);
    EXPECT_EQ(settings.Greeting, "hello") << "members the asset leaves out keep their defaults";
    // The file changes after the first load, but the kept instance still says 9.
    WriteAsset(R"({"Lives":1})");
    EXPECT_EQ(&GameSettings::Instance(), &settings);
    EXPECT_EQ(GameSettings::Instance().Lives, 9);
    EXPECT_EQ(GameSettings::created, 0);
}

TEST_F(ScriptableSingletonTest, MissingAssetWarnsAndUsesDefaults) {
    EXPECT_EQ(GameSettings::Instance().Lives, 5);
    EXPECT_TRUE(
        log.Contains("No instance of GameSettings found, using default values", pr::LogLevel::Warning));
    EXPECT_EQ(GameSettings::created, 1);
    GameSettings::Instance();
    EXPECT_EQ(GameSettings::created, 1);
}

TEST_F(ScriptableSingletonTest, DamagedAssetIsReportedAndDefaultsUsed) {
    // The JSON is well formed but the type is wrong: text where a number is expected. The default
    // 5 is used and the error is logged.
    WriteAsset(R"({"Lives":"many"})");
    EXPECT_EQ(GameSettings::Instance().Lives, 5);
    EXPECT_TRUE(log.Contains("GameSettings.json cannot be read", pr::LogLevel::Error));
    EXPECT_EQ(GameSettings::created, 1);
}

} // namespace
