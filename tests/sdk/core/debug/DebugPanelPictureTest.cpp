/*
 * Draws the SDK debug panel and the debug console with a real renderer and judges the pictures by
 * their pixels. SetUp connects renderer and interface, switches modules off in the settings and
 * only then starts the SDK; each test opens a page, lets frames pass, takes a shot and counts dark
 * pixels in a named area. The window variant swaps the renderer and opens things by tapping.
 * Areas, taps and pixel reads share one coordinate system, with the origin at the lower left.
 */
#include "sdk/core/debug/DebugWidget.h"
#include "sdk/core/debug/QuendelDebugPanel.h"
#include "sdk/core/debug/game/DebugConsolePanel.h"
#include "sdk/core/debug/game/PanelWidget.h"

#include "platform/log/Log.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"
#include "sdk/core/settings/SettingsReader.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/sdk/core/debug/ShippedSettings.h"
#include "tests/support/DebugBuildScope.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace quendel;

/// The SDK debug panel and the debug console drawn on a 540 x 960 offscreen surface (or, for the
/// window test, in a real window); the pictures are kept as test artefacts.
class DebugPanelPictureTest : public sdk_test::SdkFixture {
protected:
    // Called from SetUp and not from a constructor, so the override of a derived fixture takes
    // effect.
    virtual std::unique_ptr<pr::SdlRenderer> MakeRenderer() {
        return pr::SdlRenderer::CreateOffscreen(540, 960);
    }
    void SetUp() override {
        offscreen = MakeRenderer();
        ASSERT_NE(offscreen, nullptr);
        drawer = std::make_unique<pr::UIRenderer>(*offscreen);
        drawer->AttachTo(Interface());
        // Replaces the whole settings object, so the single changes have to follow it, and all of
        // them have to precede StartSdk.
        Settings() = sdk_test::ShippedSettings();
        Settings()._coreSettings._isPrivacyPolicyEnabled = false;
        Settings()._coreSettings._isAdvertisingEnabled = false;
        Settings()._coreSettings._isAnalyticsEnabled = false;
        // Both levels are set to Info, so the same lines are logged whichever of the two applies.
        Settings()._loggingSettings._releaseBuildLogLevel = LogLevel::Info;
        Settings()._loggingSettings._debugBuildLogLevel = LogLevel::Info;
        ASSERT_TRUE(StartSdk());
    }
    void TearDown() override {
        // The interface outlives this step while drawer and renderer are about to go, so it must
        // drop its links to them first.
        Interface().SetDrawTarget(nullptr);
        Interface().SetTextMeasurer(nullptr);
        SdkFixture::TearDown();
    }
    // The interface is drawn by the one frame run between BeginFrame and EndFrame, and the capture
    // is taken while that frame is still open. A shot therefore also moves the application on by a
    // frame.
    pr::Image Shot(const std::string& name) {
        offscreen->BeginFrame(pr::Color::Black());
        RunFrames(1);
        pr::Image shot = offscreen->Capture();
        offscreen->EndFrame();
        // An EXPECT, because GoogleTest's fatal ASSERT macros work only in functions that return
        // void.
        EXPECT_TRUE(shot.SavePng(pr::test::ArtifactsDir() / (name + ".png")));
        return shot;
    }
    /// Pixels in `area` (screen pixels from the lower-left) clearly darker than the panel's white.
    static int InkIn(const pr::Image& image, const pr::Rect& area) {
        // Edges are cut to whole pixels and the upper ones are left out: y = 10.6 with height 5
        // covers rows 10 to 14. White has green at 1, so dark text counts, and so does pure red or
        // blue. The area is not clipped to the image.
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                if (image.GetPixelFromBottom(x, y).g < 0.5f) ++count;
        return count;
    }
    // The path must name an existing descendant of root with a RectTransform, since neither the
    // lookup nor the cast is checked.
    static pr::Rect RectAt(pr::Component& root, const char* path) {
        return static_cast<pr::RectTransform*>(root.GetGameObject().GetTransform().Find(path))->WorldRect();
    }

    std::unique_ptr<pr::SdlRenderer> offscreen;
    // Declared after the renderer it draws with, and so destroyed before it.
    std::unique_ptr<pr::UIRenderer> drawer;
    // Takes effect when the fixture is constructed, before SetUp starts the SDK, and lasts until
    // the fixture is destroyed.
    pr::test::DebugBuildScope debug{true};
};

TEST_F(DebugPanelPictureTest, ThePanelsPagesAndTheConsoleAreDrawnWithTheirTexts) {
    QuendelDebugPanel* panel = QuendelDebugPanel::Open();
    ASSERT_NE(panel, nullptr);
    RunFrames(2);
    const pr::Image settings = Shot("sdk-debug-panel-settings");
    // The limits are far below a full area; they tell drawn text from an empty page and do not pin
    // the exact look.
    EXPECT_GT(InkIn(settings, RectAt(*panel, "Panel/Pages/Settings/Panels/Privacy")), 300);
    EXPECT_GT(InkIn(settings, RectAt(*panel, "Panel/Pages/Settings/Panels/AppLovin")), 300);
    panel->OpenView(1);
    RunFrames(1);
    const pr::Image tools = Shot("sdk-debug-panel-tools");
    EXPECT_GT(InkIn(tools, RectAt(*panel, "Panel/Pages/Tools/LogLevel")), 100);
    panel->OpenView(2);
    RunFrames(1);
    const pr::Image ads = Shot("sdk-debug-panel-ads");
    // Samples 3 pixels in from the lower-left corner, which hits the field's background and not
    // its text.
    const pr::Color status =
        ads.GetPixelFromBottom(static_cast<int>(RectAt(*panel, "Panel/Pages/Ads/BannerStatus").x) + 3,
                               static_cast<int>(RectAt(*panel, "Panel/Pages/Ads/BannerStatus").y) + 3);
    EXPECT_GT(status.r, 0.9f) << "no advertising in this run: not available, on red";
    EXPECT_LT(status.g, 0.1f);
    panel->ClosePanel();
    RunFrames(1);

    // Logged before the console opens, so there is at least one line for its log page to show.
    pr::Log::Warning("a warning for the console's pages");
    DebugPanel::DebugConsolePanel* console = DebugPanel::DebugConsolePanel::Open(0);
    ASSERT_NE(console, nullptr);
    RunFrames(2);
    const pr::Image log = Shot("sdk-debug-console-log");
    EXPECT_GT(InkIn(log, RectAt(*console, "Panel/Pages/Log/Area")), 500) << "the collected lines are shown";
    console->ShowTab(4);
    RunFrames(3);
    const pr::Image system = Shot("sdk-debug-console-system");
    EXPECT_GT(InkIn(system, RectAt(*console, "Panel/Pages/System/GameFps")), 100);
}

/// The same in a window (run by the CTest entry sdk.DebugPanelInAWindow on a virtual display): the
/// openers are tapped as a player would, and the pictures come from the window's own renderer.
class DebugPanelWindowTest : public DebugPanelPictureTest {
protected:
    // The only change to the set-up: the inherited SetUp, Shot and TearDown work on the window's
    // renderer instead.
    std::unique_ptr<pr::SdlRenderer> MakeRenderer() override { return pr::SdlRenderer::OpenWindow(); }
    pr::Vector2 CentreOf(pr::Component& component) {
        return static_cast<pr::RectTransform&>(component.GetGameObject().GetTransform()).WorldRect().Center();
    }
};

// GoogleTest skips tests with the DISABLED_ prefix unless it is told to run them too, so an
// ordinary run does not open a window.
TEST_F(DebugPanelWindowTest, DISABLED_TappingTheOpenersOpensThePanelAndTheConsoleInAWindow) {
    RunFrames(2);
    const pr::Image openers = Shot("sdk-debug-openers-window");
    auto* sdkOpener = pr::FindObjectOfType<DebugWidget>();
    auto* consoleOpener = pr::FindObjectOfType<DebugPanel::PanelWidget>();
    ASSERT_NE(sdkOpener, nullptr);
    ASSERT_NE(consoleOpener, nullptr);
    const pr::Color blue = openers.GetPixelFromBottom(static_cast<int>(CentreOf(*sdkOpener).x) + 20,
                                                      static_cast<int>(CentreOf(*sdkOpener).y));
    EXPECT_GT(blue.b, 0.6f) << "the SDK opener is drawn";

    Tap(CentreOf(*sdkOpener));
    // Nothing in the test opens the panel directly, so finding one shows that the tap reached the
    // opener.
    QuendelDebugPanel* panel = pr::FindObjectOfType<QuendelDebugPanel>();
    ASSERT_NE(panel, nullptr);
    RunFrames(2);
    const pr::Image settings = Shot("sdk-debug-panel-window");
    EXPECT_GT(InkIn(settings, RectAt(*panel, "Panel/Pages/Settings/Panels/Privacy")), 300);
    // The panel is closed through its own button before the console's opener is tapped.
    Tap(RectAt(*panel, "Panel/Close").Center());
    RunFrames(1);

    Tap(CentreOf(*consoleOpener));
    DebugPanel::DebugConsolePanel* console = pr::FindObjectOfType<DebugPanel::DebugConsolePanel>();
    ASSERT_NE(console, nullptr);
    // The opener brings up tab 7, so the change to 0 below must come from the tap on the Log
    // button.
    EXPECT_EQ(console->CurrentTab(), 7);
    Tap(RectAt(*console, "Panel/Log").Center());
    EXPECT_EQ(console->CurrentTab(), 0) << "its tab buttons answer the pointer";
    RunFrames(2);
    const pr::Image log = Shot("sdk-debug-console-window");
    EXPECT_GT(InkIn(log, RectAt(*console, "Panel/Pages/Log/Area")), 500);
}

} // namespace
