/*
 * Draws the widgets screen, its popup and the message popup on an offscreen surface, and judges
 * them by the pixels read back and by which widget a tap reaches. SetUp builds the interface and
 * starts its manager; a test then lets frames run, takes a shot and samples it at places looked up
 * by transform path. The shots are also saved as PNG files among the test artifacts. Colours are
 * compared with loose limits, so small changes in drawing do not fail a test.
 */
#include "foundation/ui/WidgetsTestLayout.h"
#include "foundation/ui/InterfaceLayout.h"
#include "foundation/ui/UI.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIScreen.h"
#include "foundation/ui/widgets/MessagePopupLayout.h"
#include "foundation/ui/widgets/UIMessagePopup.h"
#include "platform/assets/Resources.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRenderer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The three weights add up to 1, so white gives 1 and black gives 0.
float Luminance(const pr::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The largest difference in one channel, in steps of 0 to 255, with alpha left out. For (10, 20,
// 30) and (10, 100, 35) it is 80.
int ChannelDistance(const pr::Color& a, const pr::Color& b) {
    return std::max(
        {std::abs(a.RByte() - b.RByte()), std::abs(a.GByte() - b.GByte()), std::abs(a.BByte() - b.BByte())});
}

/// The widgets test screen and its popup in a 540 x 960 interface drawn on the offscreen surface.
class WidgetsTestLayoutTest : public pr::test::UIFixture {
protected:
    void SetUp() override {
        offscreen = pr::SdlRenderer::CreateOffscreen(kWidth, kHeight);
        // A fatal failure here ends SetUp and GoogleTest skips the test body, though TearDown
        // still runs.
        ASSERT_NE(offscreen, nullptr);
        drawer = std::make_unique<pr::UIRenderer>(*offscreen);
        drawer->AttachTo(Interface());
        // The interface gets the same size as the surface, so a position in a WorldRect can be
        // used directly as a pixel position.
        Interface().SetScreenSize({kWidth, kHeight});
        Interface().GetLocalization().Load(pr::Resources(pr::test::SourceConfigDir()), "en");
        // The scope lasts until SetUp ends, so the panels and the manager are complete before they
        // wake.
        pr::ConstructionScope construction(Scenes().GetLifecycle());
        InterfaceRoot root = InterfaceLayout::BuildInterfaceRoot();
        UIScreen& screen = WidgetsTestLayout::BuildScreen(*root.safeArea);
        UIPopup& popup = WidgetsTestLayout::BuildPopup(root.root->GetTransform());
        UIPopup& message = BuildMessagePopup(root.root->GetTransform());
        ui =
            &InterfaceLayout::AddUIManager(root, WidgetsTestLayout::kScreenId, {&screen}, {&popup, &message});
        screenRoot = &screen.GetTransform();
        popupRoot = &popup.GetTransform();
    }
    void TearDown() override {
        // The interface lets go of the drawer before the base tears down and before `drawer` and
        // `offscreen` are destroyed with the fixture.
        Interface().SetDrawTarget(nullptr);
        Interface().SetTextMeasurer(nullptr);
        UIFixture::TearDown();
    }
    // The capture has to lie between BeginFrame and EndFrame, after the frame that draws the
    // interface. Each shot therefore also moves the scene on by one frame.
    pr::Image Shot() {
        offscreen->BeginFrame(pr::Color::Black());
        RunFrames(1);
        pr::Image shot = offscreen->Capture();
        offscreen->EndFrame();
        return shot;
    }
    pr::Color At(const pr::Image& image, pr::Vector2 point) const {
        return image.GetPixelFromBottom(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // The path is relative to `parent` and has to lead to a RectTransform.
    pr::Vector2 CenterOf(pr::Transform& parent, const char* path) const {
        return static_cast<pr::RectTransform*>(parent.Find(path))->WorldRect().Center();
    }
    pr::Rect RectOf(pr::Transform& parent, const char* path) const {
        return static_cast<pr::RectTransform*>(parent.Find(path))->WorldRect();
    }
    /// Pixels in `area` that differ clearly from the colour at its lower-left corner.
    int InkIn(const pr::Image& image, const pr::Rect& area) const {
        // Read one pixel inside the corner to stay off the border. The area's corner must show
        // plain background, since the count is made against it.
        pr::Color ground = At(image, area.Min() + pr::Vector2{1, 1});
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                if (ChannelDistance(image.GetPixelFromBottom(x, y), ground) > 80) ++count;
        return count;
    }

    // Declared before `drawer`, which draws on it, so it is destroyed after it.
    std::unique_ptr<pr::SdlRenderer> offscreen;
    std::unique_ptr<pr::UIRenderer> drawer;
    // The scene owns what these three point to.
    UI* ui = nullptr;
    pr::Transform* screenRoot = nullptr;
    pr::Transform* popupRoot = nullptr;
};

TEST_F(WidgetsTestLayoutTest, EveryWidgetIsDrawnAndThePopupDarkensWhatLiesUnderIt) {
    RunFrames(2);
    pr::Image screen = Shot();
    EXPECT_TRUE(screen.SavePng(pr::test::ArtifactsDir() / "ui-widgets-screen.png"));
    EXPECT_GT(InkIn(screen, RectOf(*screenRoot, "Header/Title")), 300) << "the title is drawn";
    EXPECT_GT(InkIn(screen, RectOf(*screenRoot, "Levels")), 300) << "the list's items and texts are drawn";
    pr::Vector2 play = CenterOf(*screenRoot, "Buttons/Play");
    pr::Color playColor = At(screen, play + pr::Vector2{0, 25});
    EXPECT_GT(playColor.r, 0.85f);
    EXPECT_LT(playColor.b, 0.35f);
    pr::Rect track = RectOf(*screenRoot, "Slider");
    // At 30 % and 90 % of the track the samples lie on either side of the slider's value, one in
    // the filled part and one beyond it.
    EXPECT_GT(At(screen, {track.x + track.width * 0.3f, track.Center().y}).b, 0.9f) << "the filled part";
    EXPECT_LT(At(screen, {track.x + track.width * 0.9f, track.Center().y}).b, 0.6f) << "the empty part";
    pr::Rect bar = RectOf(*screenRoot, "LivesBar");
    EXPECT_GT(At(screen, {bar.x + 5, bar.y + 5}).r, 0.9f);
    EXPECT_LT(At(screen, {bar.x + bar.width - 5, bar.y + 5}).r, 0.4f) << "filled to 60 %";
    pr::Color faded = At(screen, RectOf(*screenRoot, "Faded").Min() + pr::Vector2{3, 3});
    // Half white gives 0.5 plus half the background's red, so the upper limit of 0.7 allows for a
    // background of up to 0.4.
    EXPECT_GT(faded.r, 0.45f);
    EXPECT_LT(faded.r, 0.7f) << "half white over the background";

    Tap(CenterOf(*screenRoot, "Buttons/Popup"));
    // Gives the popup time to finish appearing, so the brightness below is measured at the full
    // shade.
    RunSeconds(0.8);
    pr::Image withPopup = Shot();
    EXPECT_TRUE(withPopup.SavePng(pr::test::ArtifactsDir() / "ui-widgets-popup.png"));
    EXPECT_TRUE(popupRoot->GetGameObject().ActiveInHierarchy());
    pr::Vector2 header = RectOf(*screenRoot, "Header").Center() + pr::Vector2{200, 0};
    // The three points lie outside the dialog: a button, the lower-left corner and the header.
    // Each has to lose more than 40 % of its luminance, so 0.5 must fall below 0.3.
    for (pr::Vector2 under : {play + pr::Vector2{0, 25}, pr::Vector2{20, 20}, header})
        EXPECT_LT(Luminance(At(withPopup, under)), Luminance(At(screen, under)) * 0.6f) << under;
    EXPECT_GT(InkIn(withPopup, RectOf(*popupRoot, "Dialog/Title")), 200) << "the dialog's title is drawn";
    EXPECT_GT(InkIn(withPopup, RectOf(*popupRoot, "Dialog/Close")), 200) << "\"Close\" on its button";

    auto* toggle = screenRoot->Find("Toggle/Box")->GetGameObject().GetComponent<pr::Toggle>();
    // The toggle is on at this point. A tap that got past the popup would switch it off.
    Tap(CenterOf(*screenRoot, "Toggle/Box"));
    EXPECT_TRUE(toggle->IsOn()) << "the blocker takes the tap";

    Tap(CenterOf(*popupRoot, "Dialog/Close"));
    // The popup is deactivated only after it has had time to close. The same tap on the toggle now
    // gets through, which shows that it was the popup that stopped it before.
    RunSeconds(0.3);
    EXPECT_FALSE(popupRoot->GetGameObject().ActiveInHierarchy());
    Tap(CenterOf(*screenRoot, "Toggle/Box"));
    EXPECT_FALSE(toggle->IsOn()) << "with the popup gone the toggle takes it";
    pr::Image after = Shot();
    // Fewer than 4 steps of 255 apart, so no shade is left behind.
    EXPECT_LT(ChannelDistance(At(after, {20, 20}), At(screen, {20, 20})), 4);
}

TEST_F(WidgetsTestLayoutTest, TheMessagePopupShowsItsTextOverTheScreen) {
    RunFrames(2);
    // Opened through the manager, since no button of the screen is used for it. The callback is
    // empty because only the drawn text matters here.
    ui->OpenPopup("MessagePopup", UIMessagePopup::UIContext{"Purchase completed", [] {}});
    RunFrames(2);
    pr::Image shot = Shot();
    EXPECT_TRUE(shot.SavePng(pr::test::ArtifactsDir() / "ui-message-popup.png"));
    auto* banner = static_cast<pr::RectTransform*>(ui->GetTransform().Find("MessagePopup/Banner"));
    ASSERT_NE(banner, nullptr);
    EXPECT_GT(InkIn(shot, banner->WorldRect()), 300);
}

} // namespace
