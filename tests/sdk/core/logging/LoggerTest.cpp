/*
 * Checks how the SDK logger formats lines, filters them and finds its level, by reading back what
 * lands in the captured log. The fixture installs an in-memory preference store as the SDK
 * environment and turns the debug flag off, and undoes both afterwards. Formatting and filtering
 * tests set the level directly. The override tests go through LoggingSettings, which keeps an
 * overriding level in that store for the next logger to pick up as it resolves its dependencies.
 */
#include "sdk/core/logging/Logger.h"

#include "platform/log/LogCapture.h"
#include "platform/loop/BuildFlags.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/LogColor.h"
#include "sdk/core/logging/LoggingSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using quendel::Logger;
using quendel::LoggingSettings;
using quendel::LogLevel;

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment receives a pointer to the fixture's own store, so TearDown has to clear
        // it before the store is destroyed.
        quendel::SdkEnvironment::Set({{}, &store, nullptr});
        // The flag is shared by the whole process, so its old value is kept for TearDown. With
        // debug off the build's own level is Warning, which the override tests rely on.
        wasDebug = pr::BuildFlags::IsDebugBuild();
        pr::BuildFlags::SetDebugBuild(false);
    }
    void TearDown() override {
        quendel::SdkEnvironment::Clear();
        pr::BuildFlags::SetDebugBuild(wasDebug);
    }
    /// A logger made as the container makes it, over `settings`.
    Logger MakeLogger(LoggingSettings& settings) {
        // This locator ends with the function, so the returned logger must not use it later. The
        // settings belong to the caller.
        quendel::DependencyInjection::ServiceLocator locator;
        locator.Bind<LoggingSettings>().FromInstance(&settings);
        Logger logger;
        logger.ResolveDependencies(locator);
        return logger;
    }
    pr::MemoryPreferenceStore store;
    pr::LogCapture log;
    bool wasDebug = false;
};

TEST_F(LoggerTest, LinesCarryThePrefixTheLabelAndTheEngineLevel) {
    struct Case {
        LogLevel level;
        const char* colour;
        const char* line;
        pr::LogLevel engineLevel;
    };
    // An empty colour adds no markup, while a given colour wraps the whole line, prefix included.
    // The colour does not affect the engine level.
    const Case cases[] = {
        {LogLevel::Info, "", "Quendel:I: hello", pr::LogLevel::Info},
        {LogLevel::Warning, "", "Quendel:W: hello", pr::LogLevel::Warning},
        {LogLevel::Error, "", "Quendel:E: hello", pr::LogLevel::Error},
        {LogLevel::Warning, quendel::LogColor::Yellow, "<color=#FFEB04>Quendel:W: hello</color>",
         pr::LogLevel::Warning},
    };
    Logger logger;
    logger.SetLogLevel(LogLevel::Info);
    for (const Case& each : cases) {
        // Cleared for each case, so that entry 0 is the line of this case.
        log.Clear();
        logger.Log(each.level, "hello", each.colour);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].text, each.line);
        EXPECT_EQ(log.Entries()[0].level, each.engineLevel);
    }
}

TEST_F(LoggerTest, LinesBelowTheLevelAreDroppedAndNoneDropsEverything) {
    Logger logger;
    logger.SetLogLevel(LogLevel::Warning);
    logger.LogInfo("quiet");
    logger.LogWarning("loud");
    // As a threshold, None ranks above Error, so even errors are dropped.
    logger.SetLogLevel(LogLevel::None);
    logger.LogError("silenced");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "Quendel:W: loud");
}

TEST_F(LoggerTest, ALineAtLevelNoneIsDroppedSilentlyAndAnUnknownLevelIsAnError) {
    Logger logger;
    // None is a valid level that writes nothing, whereas 7 matches no level and is rejected with
    // an exception.
    EXPECT_NO_THROW(logger.Log(LogLevel::None, "nothing"));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_THROW(logger.Log(static_cast<LogLevel>(7), "bad"), std::invalid_argument);
}

TEST_F(LoggerTest, EventLinesAreWrittenOnlyAtLevelInfo) {
    Logger logger;
    logger.SetLogLevel(LogLevel::Info);
    // With empty properties, or the blank text further down, the line ends after the event name,
    // without a colon or payload.
    logger.LogEvent("Ostrel", "level_start", JsonMap());
    JsonMap properties;
    properties["level"] = 3;
    // The line break must come out escaped in the JSON, which keeps the event on one log line.
    properties["mode"] = "main\n";
    logger.LogEvent("Ostrel", "level_start", properties);
    logger.LogEvent("Ostrel", "blank", std::string_view("  "));
    logger.SetLogLevel(LogLevel::Warning);
    logger.LogEvent("Ostrel", "dropped", std::string_view("{}"));
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].text, "Quendel:I: Ostrel: level_start");
    EXPECT_EQ(log.Entries()[1].text, R"(Quendel:I: Ostrel: level_start: {"level":3,"mode":"main\n"})");
    EXPECT_EQ(log.Entries()[2].text, "Quendel:I: Ostrel: blank");
}

TEST_F(LoggerTest, AStoredOverrideWinsAtTheNextStartAndTheBuildsOwnLevelRemovesIt) {
    LoggingSettings settings;
    EXPECT_EQ(MakeLogger(settings).GetLogLevel(), LogLevel::Warning) << "the release level";
    settings.SetOverridenLogLevel(LogLevel::Info);
    EXPECT_EQ(store.GetString(LoggingSettings::OverrideKey), "Info");
    // A second logger is made because the stored override is picked up when a logger resolves its
    // dependencies.
    Logger next = MakeLogger(settings);
    next.LogInfo("now shown");
    EXPECT_TRUE(log.Contains("Quendel:I: now shown"));

    settings.SetOverridenLogLevel(LogLevel::Warning);
    EXPECT_FALSE(store.HasKey(LoggingSettings::OverrideKey)) << "the build's own level is no override";
    // Stores an override first, so that the nullopt call has a key to remove.
    settings.SetOverridenLogLevel(LogLevel::Error);
    settings.SetOverridenLogLevel(std::nullopt);
    EXPECT_FALSE(store.HasKey(LoggingSettings::OverrideKey));
}

TEST_F(LoggerTest, AnOverrideIsReadIgnoringCaseAndAnUnreadableOneIsIgnored) {
    LoggingSettings settings;
    store.SetString(LoggingSettings::OverrideKey, "eRRoR");
    EXPECT_EQ(settings.CurrentLogLevel(), LogLevel::Error);
    // This text names no level, so the setting falls back to the build's own Warning, as if
    // nothing were stored.
    store.SetString(LoggingSettings::OverrideKey, "Verbose");
    EXPECT_EQ(settings.CurrentLogLevel(), LogLevel::Warning);
    EXPECT_FALSE(settings.IsExternalSdkInfoLogEnabled());
}

TEST(LogColor, EngineColoursBecomeSixDigitHex) {
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, which becomes 128, or 80 in hex.
    EXPECT_EQ(quendel::LogColor::EngineColorToHex(pr::Color(1, 0.5f, 0)), "#FF8000");
    // Alpha is left out, so a fully transparent black still gives six digits.
    EXPECT_EQ(quendel::LogColor::EngineColorToHex(pr::Color(0, 0, 0, 0)), "#000000");
}

} // namespace
