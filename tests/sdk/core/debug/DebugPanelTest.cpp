#include "sdk/core/debug/DebugSettingsRows.h"
#include "sdk/core/debug/LoggingSettingsDebugPanel.h"
#include "sdk/core/debug/QuendelDebugPanel.h"

#include "platform/loop/BuildFlags.h"
#include "sdk/core/logging/LoggingSettings.h"
#include "sdk/core/settings/SettingsReader.h"
#include "tests/sdk/SdkFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace quendel;

std::string Value(const std::vector<DebugRow>& rows, const std::string& panel, const std::string& label) {
    for (const DebugRow& row : rows)
        if (row.panel == panel && row.label == label) return row.value;
    return "<no row>";
}

TEST(DebugSettingsRows, KeysAndTokensAreMaskedAndIdentifiersShown) {
    std::ifstream in(pr::test::SourceConfigDir() / Settings::AssetFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto settings = SettingsReader::Read(text.str(), "sdk_settings.json", error);
    ASSERT_TRUE(settings) << error;
    settings->_gameAnalyticsSettings._androidGameAnalyticsSecretKey.clear();
    const std::vector<DebugRow> rows = DebugSettingsRows(*settings);
    EXPECT_EQ(Value(rows, "AppLovin", "SDK key"), "set");
    EXPECT_EQ(Value(rows, "GameAnalytics", "Secret key"), "not set");
    EXPECT_EQ(Value(rows, "Facebook", "Client token"), "set");
    EXPECT_EQ(Value(rows, "OstrelAnalytics", "API key"), "set");
    EXPECT_EQ(Value(rows, "AppLovin", "Banner"), "sample-banner") << "unit ids are shown";
    EXPECT_EQ(Value(rows, "OstrelAnalytics", "Server"), "EU1");
    for (const DebugRow& row : rows)
        for (const std::string secret :
             {"sample-sdk-key", "sample-ga-secret-key", "sample-facebook-client-token",
              "sample-appsflyer-dev-key", "sample-ostrel-api-key", "sample-appmetrica-api-key"})
            EXPECT_EQ(row.value.find(secret), std::string::npos) << row.panel << " / " << row.label;
}

TEST(LoggingSettingsDebugPanel, TheButtonStepsThroughTheLevelsAndBackToInfo) {
    EXPECT_EQ(LoggingSettingsDebugPanel::NextLevel(LogLevel::Info), LogLevel::Warning);
    EXPECT_EQ(LoggingSettingsDebugPanel::NextLevel(LogLevel::Error), LogLevel::None);
    EXPECT_EQ(LoggingSettingsDebugPanel::NextLevel(LogLevel::None), LogLevel::Info);
}

class DebugPanelTest : public sdk_test::SdkFixture {};

TEST_F(DebugPanelTest, PressingTheLevelButtonStoresTheOverrideAndColoursTheRowGreen) {
    const bool wasDebug = pr::BuildFlags::IsDebugBuild();
    pr::BuildFlags::SetDebugBuild(false);
    LoggingSettings& logging = Settings()._loggingSettings;
    logging._releaseBuildLogLevel = LogLevel::Warning;
    const pr::Color own(0.2f, 0.2f, 0.2f);
    EXPECT_EQ(LoggingSettingsDebugPanel::TextColor(logging, own), own);
    Store().SetString(LoggingSettings::OverrideKey, "None");
    LoggingSettingsDebugPanel::PressNextLevel(logging);
    EXPECT_EQ(Store().GetString(LoggingSettings::OverrideKey), "Info");
    EXPECT_EQ(LoggingSettingsDebugPanel::TextColor(logging, own), pr::Color(0, 1, 0));
    EXPECT_TRUE(Log().Contains("Overriding LogLevel. For fully applying please restart the app.",
                               pr::LogLevel::Warning));
    LoggingSettingsDebugPanel::PressNextLevel(logging);
    EXPECT_FALSE(Store().HasKey(LoggingSettings::OverrideKey)) << "Warning is the build's own level";
    EXPECT_EQ(LoggingSettingsDebugPanel::TextColor(logging, own), own);
    pr::BuildFlags::SetDebugBuild(wasDebug);
}

TEST_F(DebugPanelTest, ThePanelExistsOnlyInDebugBuildsAndItsResetEmptiesTheStore) {
    const bool wasDebug = pr::BuildFlags::IsDebugBuild();
    ASSERT_TRUE(StartSdk());
    EXPECT_EQ(QuendelDebugPanel::Placement(), "debug_panel_1");
    pr::BuildFlags::SetDebugBuild(false);
    EXPECT_EQ(QuendelDebugPanel::Open(), nullptr);
    pr::BuildFlags::SetDebugBuild(true);
    QuendelDebugPanel* panel = QuendelDebugPanel::Open();
    ASSERT_NE(panel, nullptr);
    Store().SetInt("progress", 7);
    panel->ResetSaves();
    EXPECT_FALSE(Store().HasKey("progress"));
    EXPECT_GE(Store().FlushCount(), 1);
    EXPECT_TRUE(GetEngine().IsQuitRequested());
    pr::BuildFlags::SetDebugBuild(wasDebug);
}

} // namespace
