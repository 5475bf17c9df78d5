/*
 * Checks how debug panels, floating openers and settings rows behave in debug and release builds,
 * from plain functions up to taps and drags on a running SDK. A DebugBuildScope picks the build
 * kind, StartSdk or StartAds brings up the objects, and the test then finds them in the scene,
 * sends pointer input and reads back texts, colours, stored keys or log lines. The scope has to
 * exist before the SDK starts or a panel is opened, because that is when the build kind decides
 * what gets made. Creation and destruction may finish on a later frame, so RunFrames stands
 * between many actions and their checks.
 */
#include "sdk/core/debug/DebugSettingsRows.h"
#include "sdk/core/debug/LoggingSettingsDebugPanel.h"
#include "sdk/core/debug/QuendelDebugPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"
#include "sdk/core/debug/DebugOverlay.h"
#include "sdk/core/debug/DebugWidget.h"
#include "sdk/core/debug/RowsDebugSettingsPanel.h"
#include "sdk/core/debug/SettingsDebugInfo.h"
#include "sdk/core/debug/game/DebugConsoleLayout.h"
#include "sdk/core/debug/game/DebugConsolePanel.h"
#include "sdk/core/debug/game/EnableDebugPanelWidget.h"
#include "sdk/core/debug/game/PanelWidget.h"
#include "sdk/core/logging/LoggingSettings.h"
#include "sdk/core/settings/SettingsReader.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/sdk/ads/AdsFixture.h"
#include "tests/sdk/core/debug/ShippedSettings.h"
#include "tests/support/DebugBuildScope.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace {

using namespace quendel;

// Returns the value of the first row matching both panel and label. The "<no row>" marker keeps a
// missing row apart from a row whose value is empty, and it shows up readably in a failed
// comparison.
std::string Value(const std::vector<DebugRow>& rows, const std::string& panel, const std::string& label) {
    for (const DebugRow& row : rows)
        if (row.panel == panel && row.label == label) return row.value;
    return "<no row>";
}

TEST(DebugSettingsRows, KeysAndTokensAreMaskedAndIdentifiersShown) {
    auto settings = std::make_unique<Settings>(sdk_test::ShippedSettings());
    // Emptying one key in this local copy gives the "not set" case, while the keys left filled
    // give "set". Both words reveal whether a key exists without showing its content.
    settings->_gameAnalyticsSettings._androidGameAnalyticsSecretKey.clear();
    const std::vector<DebugRow> rows = DebugSettingsRows(*settings);
    EXPECT_EQ(Value(rows, "AppLovin", "SDK key"), "set");
    EXPECT_EQ(Value(rows, "GameAnalytics", "Secret key"), "not set");
    EXPECT_EQ(Value(rows, "Facebook", "Client token"), "set");
    EXPECT_EQ(Value(rows, "OstrelAnalytics", "API key"), "set");
    EXPECT_EQ(Value(rows, "AppLovin", "Banner"), "sample-banner") << "unit ids are shown";
    EXPECT_EQ(Value(rows, "OstrelAnalytics", "Server"), "EU1");
    // Scans all rows rather than the known key rows, so a secret that turns up under an unexpected
    // label, or inside a longer value, also fails the test.
    for (const DebugRow& row : rows)
        for (const std::string secret :
             {"sample-sdk-key", "sample-ga-secret-key", "sample-facebook-client-token",
              "sample-appsflyer-dev-key", "sample-ostrel-api-key", "sample-appmetrica-api-key"})
            EXPECT_EQ(row.value.find(secret), std::string::npos) << row.panel << " / " << row.label;
}

// NextLevel is a pure function of the level passed in, so no SDK is needed. The last step matters
// most: None wraps round to Info, otherwise the button would get stuck once logging is off.
TEST(LoggingSettingsDebugPanel, TheButtonStepsThroughTheLevelsAndBackToInfo) {
    EXPECT_EQ(LoggingSettingsDebugPanel::NextLevel(LogLevel::Info), LogLevel::Warning);
    EXPECT_EQ(LoggingSettingsDebugPanel::NextLevel(LogLevel::Error), LogLevel::None);
    EXPECT_EQ(LoggingSettingsDebugPanel::NextLevel(LogLevel::None), LogLevel::Info);
}

using pr::test::DebugBuildScope;

class DebugPanelTest : public sdk_test::SdkFixture {
protected:
    // The cast is unchecked, so the component must sit on a UI object whose transform really is a
    // RectTransform.
    static pr::RectTransform& RectOf(pr::Component& component) {
        return static_cast<pr::RectTransform&>(component.GetGameObject().GetTransform());
    }
    // An object whose destruction has been requested can still be found until the engine removes
    // it. Treating it as absent lets a test ask whether something is gone without depending on the
    // exact frame of removal.
    template <class T> T* Find() {
        T* found = pr::FindObjectOfType<T>();
        return found && !found->GetGameObject().IsDestroyRequested() ? found : nullptr;
    }
    /// Press, move past the drag threshold in steps, release.
    void Drag(pr::Vector2 from, pr::Vector2 to) {
        Pointer().InjectPress(from);
        // Moves at a quarter, a half, three quarters and the full distance. For an offset of
        // (-120, 60) the pointer passes (-30, 15), (-60, 30) and (-90, 45) before the end. The
        // float divisor matters: integer division would give 0 for the first three steps.
        for (int step = 1; step <= 4; ++step)
            Pointer().InjectMove(from + (to - from) * (step / 4.0f));
        Pointer().InjectRelease(to);
        RunPointer();
    }
    /// Every text shown under `root`, joined.
    static std::string AllTexts(pr::GameObject& root) {
        std::string all;
        // The line break after each text lets a caller search for a text's ending, as the settings
        // page test does with "OstrelAnalytics\n".
        for (pr::Text* text : root.GetComponentsInChildren<pr::Text>(false))
            all += text->GetText() + "\n";
        return all;
    }
};

// Walks the override through both outcomes. From a stored None the first press gives Info, which
// differs from the release level Warning, so it is stored and the row turns green. The second
// press gives Warning, equal to the build's own level, so the key is removed instead of stored and
// the row gets its own colour back.
TEST_F(DebugPanelTest, PressingTheLevelButtonStoresTheOverrideAndColoursTheRowGreen) {
    DebugBuildScope release(false);
    LoggingSettings& logging = Settings()._loggingSettings;
    // In a release build this is the level that an override is compared with. Setting it here
    // fixes which press counts as a return to the build's own level.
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
}

// Opening yields null in a release build and a panel in a debug build, although the SDK is started
// once, before either scope. Resetting does more than clear keys: it also flushes the store and
// asks the engine to quit.
TEST_F(DebugPanelTest, ThePanelExistsOnlyInDebugBuildsAndItsResetEmptiesTheStore) {
    ASSERT_TRUE(StartSdk());
    // The suffix is the level number kept in the store. This test stores none and expects 1; the
    // ads test stores 4 and gets "debug_panel_4".
    EXPECT_EQ(QuendelDebugPanel::Placement(), "debug_panel_1");
    {
        DebugBuildScope release(false);
        EXPECT_EQ(QuendelDebugPanel::Open(), nullptr);
    }
    DebugBuildScope debug(true);
    QuendelDebugPanel* panel = QuendelDebugPanel::Open();
    ASSERT_NE(panel, nullptr);
    // Puts a known key in the store so that its absence afterwards proves the reset removed it.
    Store().SetInt("progress", 7);
    panel->ResetSaves();
    EXPECT_FALSE(Store().HasKey("progress"));
    EXPECT_GE(Store().FlushCount(), 1);
    EXPECT_TRUE(GetEngine().IsQuitRequested());
}

} // namespace

namespace {

// Starts the SDK as a release build and expects neither opener, then switches to a debug build and
// calls Configure directly. The SDK is not started a second time, so the openers found at the end
// come from that call.
TEST_F(DebugPanelTest, TheOverlayAndItsOpenersComeOnlyWithADebugBuild) {
    {
        DebugBuildScope release(false);
        ASSERT_TRUE(StartSdk());
        EXPECT_EQ(Find<DebugWidget>(), nullptr);
        EXPECT_EQ(Find<DebugPanel::PanelWidget>(), nullptr);
        EXPECT_EQ(DebugPanel::DebugConsolePanel::Open(0), nullptr);
    }
    DebugBuildScope debug(true);
    DebugConfiguration::Configure();
    RunFrames(1);
    EXPECT_NE(Find<DebugWidget>(), nullptr);
    ASSERT_NE(Find<DebugPanel::PanelWidget>(), nullptr);
    EXPECT_EQ(Find<DebugPanel::PanelWidget>()->GetWidgetType(), DebugPanel::WidgetType::Console);
}

// Follows one opener through a drag, a disable and enable, and two taps. The same press and
// release must either move it or open the panel, depending on whether the pointer travelled far
// enough in between.
TEST_F(DebugPanelTest, LettingGoOfTheOpenerOpensThePanelButLettingGoAfterADragMovesAndKeepsIt) {
    DebugBuildScope debug(true);
    ASSERT_TRUE(StartSdk());
    DebugWidget* opener = Find<DebugWidget>();
    ASSERT_NE(opener, nullptr);
    const pr::Vector2 start = CenterOf(RectOf(*opener));

    Drag(start, start + pr::Vector2{-120, 60});
    EXPECT_EQ(Find<QuendelDebugPanel>(), nullptr) << "a drag opens nothing";
    // The opener's centre must follow the pointer by the whole offset, within one unit, so the
    // distance used to recognise a drag is not lost from the movement.
    const pr::Vector2 moved = CenterOf(RectOf(*opener));
    EXPECT_NEAR(moved.x - start.x, -120, 1);
    EXPECT_NEAR(moved.y - start.y, 60, 1);
    EXPECT_TRUE(Store().HasKey(DebugWidget::POSITION_X));
    const float storedX = Store().GetFloat(DebugWidget::POSITION_X);

    opener->GetGameObject().SetActive(false);
    // Moving the opener away while it is disabled makes the next check meaningful. Without this,
    // its position would match the stored one even if enabling restored nothing.
    RectOf(*opener).SetAnchoredPosition({0, 0});
    opener->GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(RectOf(*opener).AnchoredPosition().x, storedX) << "restored when enabled";

    // The centre is read again because the opener no longer stands at the starting point.
    Tap(CenterOf(RectOf(*opener)));
    QuendelDebugPanel* panel = Find<QuendelDebugPanel>();
    ASSERT_NE(panel, nullptr);
    Tap(CenterOf(RectOf(*opener)));
    EXPECT_EQ(Find<QuendelDebugPanel>(), panel) << "a second tap while it is open makes no second panel";
}

// Saved positions can be unusable, so both kinds of bad value are tried: x is far too large and y
// is not a number. They are stored before the SDK starts, so the opener meets them when it first
// appears. Its centre must end up within 0 to 540 across and 0 to 960 up.
TEST_F(DebugPanelTest, AStoredPositionOffTheScreenBringsTheOpenerBackWhereItCanBeReached) {
    DebugBuildScope debug(true);
    Store().SetFloat(DebugWidget::POSITION_X, 1e9f);
    // NaN makes every ordered comparison false, so a limit check written only with less-than and
    // greater-than can let it through. The range checks below would fail on it too.
    Store().SetFloat(DebugWidget::POSITION_Y, std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(StartSdk());
    DebugWidget* opener = Find<DebugWidget>();
    ASSERT_NE(opener, nullptr);
    const pr::Vector2 centre = CenterOf(RectOf(*opener));
    EXPECT_GE(centre.x, 0);
    EXPECT_LE(centre.x, 540);
    EXPECT_GE(centre.y, 0);
    EXPECT_LE(centre.y, 960);
}

// Covers the life of the settings page: its panels are made on showing, destroyed on leaving and
// made again on return. The settings are changed before the start, because the page's content is
// expected to reflect them once opened.
TEST_F(DebugPanelTest, TheSettingsPageMakesItsPanelsWhenShownMasksEveryKeyAndDropsThemWhenLeft) {
    DebugBuildScope debug(true);
    Settings() = sdk_test::ShippedSettings();
    // These three switches each have a visible effect below: the privacy row reads "off", the
    // consent manager panel is missing, and the OstrelAnalytics panel is hidden.
    Settings()._coreSettings._isPrivacyPolicyEnabled = false;
    Settings()._privacyPolicySettings._useAdMobConsentForn = false;
    Settings()._analyticsSettings._isOstrelAnalyticsEnabled = false;
    ASSERT_TRUE(StartSdk());
    QuendelDebugPanel* panel = QuendelDebugPanel::Open();
    ASSERT_NE(panel, nullptr);
    RunFrames(1);
    auto* page = panel->GetGameObject().GetComponentInChildren<SettingsDebugInfo>();
    ASSERT_NE(page, nullptr);
    const std::string shown = AllTexts(page->GetGameObject());
    for (const char* expected :
         {"SDK key: set", "Banner: sample-banner", "Privacy module: off", "Plugin version: 1.9.0"})
        EXPECT_NE(shown.find(expected), std::string::npos) << expected;
    // The Ostrel key is not in this list because its panel is switched off here; the row test near
    // the top covers how it is masked.
    for (const char* secret : {"sample-sdk-key", "sample-ga-secret-key", "sample-facebook-client-token",
                               "sample-appsflyer-dev-key", "sample-appmetrica-api-key"})
        EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
    // The line break ties the search to a text that ends with the name, such as a heading, and
    // passes over texts where something follows it.
    EXPECT_EQ(shown.find("OstrelAnalytics\n"), std::string::npos)
        << "a switched-off module's panel is hidden";
    EXPECT_EQ(shown.find("Consent manager"), std::string::npos) << "no consent form, no consent panel";
    for (auto* rows : page->GetGameObject().GetComponentsInChildren<RowsDebugSettingsPanel>(true)) {
        // A rectangle's y is its lower edge, so the top is y plus height. The one unit added on
        // the page's side absorbs rounding in the layout.
        const float top = RectOf(*rows).WorldRect().y + RectOf(*rows).WorldRect().height;
        EXPECT_LE(top, RectOf(*page).WorldRect().y + RectOf(*page).WorldRect().height + 1)
            << "laid out on the page";
    }

    // Kept so the count after returning can be compared with the first showing, instead of fixing
    // an exact number here.
    const size_t made = page->CreatedCount();
    EXPECT_GE(made, 10u);
    panel->OpenView(1);
    RunFrames(1);
    EXPECT_EQ(page->CreatedCount(), 0u);
    EXPECT_TRUE(panel->GetGameObject().GetComponentsInChildren<RowsDebugSettingsPanel>(true).empty())
        << "leaving the page destroys its panels";
    // An unknown page is refused: the current view stays at 1 and a warning is logged. The console
    // handles an unknown tab differently and falls back to its first one.
    panel->OpenView(5);
    EXPECT_EQ(panel->CurrentView(), 1);
    EXPECT_TRUE(Log().Contains("The debug panel has no page 5", pr::LogLevel::Warning));
    panel->OpenView(0);
    // No frame runs between OpenView and this check, so the panels must be created within the call
    // itself.
    EXPECT_EQ(page->CreatedCount(), made) << "shown again, made again";
}

// Tab index, tab title and page object have to agree: index 7 has the title "Game events" and
// shows the page object named "GameEvents", without a space. Reordering the tabs means changing
// the opener's number as well.
TEST_F(DebugPanelTest, TheConsoleOpenerOpensTheGameEventsTabAndAnUnknownTabShowsTheFirst) {
    DebugBuildScope debug(true);
    ASSERT_TRUE(StartSdk());
    DebugPanel::PanelWidget* opener = Find<DebugPanel::PanelWidget>();
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->Tab(), 7);
    Tap(CenterOf(RectOf(*opener)));
    DebugPanel::DebugConsolePanel* console = Find<DebugPanel::DebugConsolePanel>();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->CurrentTab(), 7);
    EXPECT_EQ(DebugPanel::DebugConsolePanel::TabNames[7], "Game events");
    pr::Transform* pages = console->GetGameObject().GetTransform().Find("Panel/Pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->Find("GameEvents")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pages->Find("Log")->GetGameObject().ActiveSelf());

    // Asking for a tab that does not exist still returns the console already open, but moves it
    // from tab 7 to tab 0 and logs a warning.
    EXPECT_EQ(DebugPanel::DebugConsolePanel::Open(12), console) << "the open console is reused";
    EXPECT_EQ(console->CurrentTab(), 0);
    EXPECT_TRUE(
        Log().Contains("The debug console has no tab 12; the first one is shown", pr::LogLevel::Warning));
}

// A toggle must mirror what is on the screen when its page opens, then create or remove the widget
// of its own type. The console opener already exists after a debug start, so its toggle begins on
// while the Fps one begins off.
TEST_F(DebugPanelTest, TheWidgetTogglesStartFromTheWidgetsShownAndShowOrHideOneEach) {
    DebugBuildScope debug(true);
    ASSERT_TRUE(StartSdk());
    DebugPanel::DebugConsolePanel* console = DebugPanel::DebugConsolePanel::Open(4);
    ASSERT_NE(console, nullptr);
    RunFrames(2);
    auto toggles = console->GetGameObject().GetComponentsInChildren<DebugPanel::EnableDebugPanelWidget>(true);
    ASSERT_EQ(toggles.size(), 4u);
    auto toggleOf = [&](DebugPanel::WidgetType type) {
        for (auto* widget : toggles)
            if (widget->GetWidgetType() == type) return widget->GetGameObject().GetComponent<pr::Toggle>();
        // The cast gives this return the same pointer type as the one above; a lambda with a
        // deduced return type does not compile if its returns differ.
        return static_cast<pr::Toggle*>(nullptr);
    };
    EXPECT_TRUE(toggleOf(DebugPanel::WidgetType::Console)->IsOn()) << "the console opener is on the screen";
    EXPECT_FALSE(toggleOf(DebugPanel::WidgetType::Fps)->IsOn());

    toggleOf(DebugPanel::WidgetType::Fps)->SetIsOn(true);
    RunFrames(1);
    DebugPanel::PanelWidget* fps =
        DebugPanel::EnableDebugPanelWidget::FindWidget(DebugPanel::WidgetType::Fps);
    ASSERT_NE(fps, nullptr);
    // Calls Show directly while the Fps widget already exists, which the toggle alone would not
    // do. The total of 2 is the console opener plus a single Fps widget.
    for (auto* widget : toggles)
        if (widget->GetWidgetType() == DebugPanel::WidgetType::Fps) widget->Show();
    RunFrames(1);
    EXPECT_EQ(Scenes().FindObjectsOfType<DebugPanel::PanelWidget>().size(), 2u) << "one widget of a kind";
    toggleOf(DebugPanel::WidgetType::Fps)->SetIsOn(false);
    RunFrames(1);
    EXPECT_EQ(DebugPanel::EnableDebugPanelWidget::FindWidget(DebugPanel::WidgetType::Fps), nullptr);
}

// Drags the Fps widget, destroys it and builds it again, expecting it where it was left. The
// console opener is then disabled and enabled, and must not have moved. If both types shared one
// stored place, the console would be drawn to the Fps position.
TEST_F(DebugPanelTest, EachKindOfFloatingWidgetKeepsItsOwnPlace) {
    DebugBuildScope debug(true);
    ASSERT_TRUE(StartSdk());
    DebugPanel::PanelWidget* console =
        DebugPanel::EnableDebugPanelWidget::FindWidget(DebugPanel::WidgetType::Console);
    ASSERT_NE(console, nullptr);
    const pr::Vector2 consoleAt = CenterOf(RectOf(*console));
    auto& fps = DebugPanel::DebugConsoleLayout::BuildPanelWidget(DebugPanel::WidgetType::Fps);
    RunFrames(1);
    const pr::Vector2 fpsAt = CenterOf(RectOf(fps));
    Drag(fpsAt, fpsAt + pr::Vector2{200, 100});
    fps.GetGameObject().Destroy();
    // Lets the destruction finish before a second widget of the same type is built.
    RunFrames(1);
    auto& again = DebugPanel::DebugConsoleLayout::BuildPanelWidget(DebugPanel::WidgetType::Fps);
    RunFrames(1);
    EXPECT_NEAR(CenterOf(RectOf(again)).x, fpsAt.x + 200, 1) << "made again where it was left";
    console->GetGameObject().SetActive(false);
    console->GetGameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(CenterOf(RectOf(*console)), consoleAt) << "the console opener stays where it was";
}

} // namespace

namespace {

// Both helpers take paths relative to the Ads page, so renaming an object inside that page breaks
// these tests even when its behaviour is unchanged.
class DebugAdsPanelTest : public sdk_test::AdsFixture {
protected:
    // Gives null both when the path is missing and when the object there lacks the component.
    template <class T> T* At(QuendelDebugPanel& panel, const char* path) {
        pr::Transform* found =
            panel.GetGameObject().GetTransform().Find(std::string("Panel/Pages/Ads/") + path);
        return found ? found->GetGameObject().GetComponent<T>() : nullptr;
    }
    // The path must exist, since the transform found is used without a check.
    pr::Vector2 CentreAt(QuendelDebugPanel& panel, const char* path) {
        auto* rect = static_cast<pr::RectTransform*>(
            panel.GetGameObject().GetTransform().Find(std::string("Panel/Pages/Ads/") + path));
        return rect->WorldRect().Center();
    }
};

// Follows the ads page from live status to a shown ad, then turns automatic updating off and
// checks that the choice outlives the panel. The level stored first explains the placement: 4
// becomes "debug_panel_4", which must also appear in the mediation journal after the tap.
TEST_F(DebugAdsPanelTest, TheAdsPageFollowsAvailabilityAndItsButtonsAskForTheDebugPlacement) {
    DebugBuildScope debug(true);
    ASSERT_TRUE(StartAds());
    Store().SetInt(QuendelDebugPanel::LevelPlayerPrefsKey, 4);
    QuendelDebugPanel* panel = QuendelDebugPanel::Open();
    ASSERT_NE(panel, nullptr);
    panel->OpenView(2);
    // Both ads must be ready first: the label can only turn green, and the button only lead to a
    // show, once availability is true.
    ASSERT_TRUE(WaitUntilAvailable(AdType::Interstitial));
    ASSERT_TRUE(WaitUntilAvailable(AdType::RewardedVideo));
    RunFrames(1);
    AvailabilityLabel* rewarded = At<AvailabilityLabel>(*panel, "RewardedStatus");
    ASSERT_NE(rewarded, nullptr);
    // The status has three states: true, false, and empty for unknown. Comparing with an optional
    // keeps "not available" apart from "not asked yet".
    EXPECT_EQ(rewarded->Status(), std::optional<bool>(true));
    EXPECT_EQ(At<pr::UIImage>(*panel, "RewardedStatus")->GetColor(), pr::Color(0, 1, 0));

    Tap(CentreAt(*panel, "ShowRewarded"));
    RunFrames(2);
    EXPECT_NE(std::find(FacadeEvents().begin(), FacadeEvents().end(), "tryShow RewardedVideo"),
              FacadeEvents().end());
    EXPECT_EQ(QuendelDebugPanel::Placement(), "debug_panel_4");
    EXPECT_GE(JournalCount("ad_mediation", "debug_panel_4"), 1u) << "the show names the debug placement";

    Tap(CentreAt(*panel, "AutoUpdate"));
    // The tap changes two things: the static setting that later panels read, and the label already
    // on this page.
    EXPECT_FALSE(QuendelDebugPanel::AutoUpdateAdsStatus());
    EXPECT_FALSE(rewarded->AutoUpdatingEnabled());
    panel->ClosePanel();
    // Gives the closed panel a frame to go away, so that the next Open builds a new one whose
    // labels start from the static setting.
    RunFrames(1);
    QuendelDebugPanel* again = QuendelDebugPanel::Open();
    ASSERT_NE(again, nullptr);
    RunFrames(2);
    EXPECT_EQ(At<AvailabilityLabel>(*again, "InterstitialStatus")->Status(), std::nullopt)
        << "auto-update off for the run: a new panel shows unknown";
    EXPECT_EQ(At<pr::Text>(*again, "InterstitialStatus/Text")->GetText(), "unknown");
    EXPECT_FALSE(At<ToggleButton>(*again, "AutoUpdate")->IsEnabled());
}

} // namespace
