/*
 * Draws a canvas onto an off-screen surface and judges the renderer by the pixels read back. The
 * fixture attaches a UIRenderer to the interface, so running an engine frame between BeginFrame
 * and EndFrame draws the canvas. One test samples known points for colour, transparency, masking
 * and text, another checks text measuring and the screen size, and the last compares a surface
 * with a history of frames against a new one given the same draw list.
 */
#include "platform/ui/UIRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"
#include "tests/support/TestPaths.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace pr {
namespace {

constexpr Color kBackground = Color::FromBytes(20, 24, 40);

// The largest difference of red, green and blue in byte steps, from 0 to 255. Alpha is left out,
// so callers that care about it must compare it themselves.
int ChannelDistance(const Color& a, const Color& b) {
    return std::max(
        {std::abs(a.RByte() - b.RByte()), std::abs(a.GByte() - b.GByte()), std::abs(a.BByte() - b.BByte())});
}

class UIRendererTest : public test::UIFixture {
protected:
    void SetUp() override {
        offscreen =
            SdlRenderer::CreateOffscreen(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
        // A failed assertion returns from SetUp here, so the null surface is not dereferenced on
        // the next line.
        ASSERT_NE(offscreen, nullptr);
        drawer = std::make_unique<UIRenderer>(*offscreen);
        drawer->AttachTo(Interface());
    }
    void TearDown() override {
        // The drawer is a member of this class and is destroyed before the base class part, so the
        // interface has to let go of it here.
        Interface().SetDrawTarget(nullptr);
        Interface().SetTextMeasurer(nullptr);
        UIFixture::TearDown();
    }
    /// One frame drawn over the background and read back.
    Image Draw() {
        offscreen->BeginFrame(kBackground);
        RunFrames(1);
        // Read after the engine frame has drawn the canvas and while the surface's frame is still
        // open.
        Image shot = offscreen->Capture();
        offscreen->EndFrame();
        return shot;
    }
    // Points count y upwards from the bottom, as the canvas does, and fractions are cut off.
    static Color At(const Image& image, Vector2 point) {
        return image.GetPixelFromBottom(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    /// Pixels of `area` that differ clearly from `from`.
    static int CountDiffering(const Image& image, const Rect& area, const Color& from) {
        // The upper bounds are exclusive: {20, 200, 360, 60} covers x 20 to 379 and y 200 to 259.
        // A pixel counts only when one channel is more than 60 steps away, which leaves out faint,
        // smoothed edges.
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                if (ChannelDistance(image.GetPixelFromBottom(x, y), from) > 60) ++count;
        return count;
    }

    // Declared before the drawer, which refers to it, so that it is destroyed after the drawer.
    std::unique_ptr<SdlRenderer> offscreen;
    std::unique_ptr<UIRenderer> drawer;
    Canvas& canvas = MakeCanvas("canvas");
};

TEST_F(UIRendererTest, ImagesTextsAlphaAndMasksReachThePixels) {
    GameObject& red =
        UIBuilder::CreateRect("red", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {20, 20}, {100, 60});
    UIBuilder::AddImage(red, Color::Red());
    GameObject& faded =
        UIBuilder::CreateRect("faded", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {140, 20}, {100, 60});
    UIBuilder::AddImage(faded, Color::White());
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& view =
        UIBuilder::CreateRect("view", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {260, 20}, {50, 60});
    // The mask spans x 260 to 310 while its child reaches 380. The sample at x 285 therefore has
    // to be green, and the one at x 330, still inside the child, has to be background.
    view.AddComponent<RectMask>();
    GameObject& wide =
        UIBuilder::CreateRect("wide", view.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {120, 60});
    UIBuilder::AddImage(wide, Color::Green());
    GameObject& label =
        UIBuilder::CreateRect("label", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {20, 200}, {360, 60});
    UIBuilder::AddText(label, "Hello pins", 36, Color::White());

    Image shot = Draw();
    EXPECT_TRUE(shot.SavePng(test::ArtifactsDir() / "ui-renderer-basics.png"));
    EXPECT_LE(ChannelDistance(At(shot, {70, 50}), Color::Red()), 3);
    Color half = At(shot, {190, 50});
    // Half of white plus half of the background: (1 + 20 / 255) / 2 is about 0.54.
    EXPECT_NEAR(half.r, (1 + kBackground.r) / 2, 0.03f) << "half white over the background";
    EXPECT_LE(ChannelDistance(At(shot, {285, 50}), Color::Green()), 3);
    EXPECT_LE(ChannelDistance(At(shot, {330, 50}), kBackground), 3) << "cut off by the mask";
    EXPECT_GT(CountDiffering(shot, {20, 200, 360, 60}, kBackground), 200) << "the text is drawn";
    // This band, y 130 to 180, lies between the tops of the images at 80 and the bottom of the
    // label at 200.
    EXPECT_EQ(CountDiffering(shot, {20, 130, 360, 50}, kBackground), 0) << "and nothing else is";
}

TEST_F(UIRendererTest, TheRendererMeasuresTextsForLayoutAndPassesItsSize) {
    // The estimate is the reference to differ from: equal widths would mean that attaching the
    // renderer had not replaced the interface's measurer.
    Vector2 estimated = EstimatedTextMeasurer().Measure("Hello", kDefaultFont, 24, 0);
    Vector2 measured = Interface().TextMeasurer().Measure("Hello", kDefaultFont, 24, 0);
    EXPECT_GT(measured.x, 0);
    EXPECT_NE(measured.x, estimated.x) << "the font's own measure is used";
    // Deliberately not the surface's size; drawing a frame has to put the real one back.
    Interface().SetScreenSize({1080, 1920});
    Draw();
    EXPECT_EQ(Interface().ScreenSize(), Vector2(kScreenWidth, kScreenHeight));
}

/// The largest channel difference between two pictures of one size.
int LargestDifference(const Image& a, const Image& b) {
    // Only the size of `a` bounds the loops, so `b` must be at least as large.
    int largest = 0;
    for (int row = 0; row < a.Height(); ++row)
        for (int x = 0; x < a.Width(); ++x) {
            const Color p = a.GetPixel(x, row), q = b.GetPixel(x, row);
            // Alpha is added here because ChannelDistance ignores it.
            largest = std::max({largest, ChannelDistance(p, q), std::abs(p.AByte() - q.AByte())});
        }
    return largest;
}

// Kept pictures are laid over whatever is under them; they must show what drawing would, over a
// background that changes every frame, while part of the canvas changes and the rest stays.
TEST_F(UIRendererTest, KeptPicturesShowWhatDrawingTheCanvasShows) {
    // This and the colours below are all partly transparent, and the badge and the moving image
    // lie over the panel, so an error in blending order or alpha changes the result.
    GameObject& panel =
        UIBuilder::CreateRect("panel", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {380, 120});
    UIBuilder::AddImage(panel, Color::FromBytes(30, 40, 60, 170));
    GameObject& badge =
        UIBuilder::CreateRect("badge", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {40, 30}, {90, 90});
    UIBuilder::AddImage(badge, Color::White(), "circle").SetColor(Color::FromBytes(230, 60, 70, 220));
    GameObject& moving =
        UIBuilder::CreateRect("moving", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {150, 40}, {60, 60});
    UIBuilder::AddImage(moving, Color::FromBytes(60, 200, 90, 128));
    GameObject& label =
        UIBuilder::CreateRect("label", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {200, 150}, {190, 60});
    UIBuilder::AddText(label, "Kept 7", 28, Color::FromBytes(250, 240, 200, 230));

    // Frames 0 to 2 stand still, 3 and 4 put the middle image at x 153 and 154, and it rests there
    // from 5 to 7.
    for (int frame = 0; frame < 8; ++frame) {
        // The middle image moves in some frames only, so runs split, join and are pictured again.
        if (frame == 3 || frame == 4)
            moving.GetComponent<RectTransform>()->SetAnchoredPosition({150.0f + frame, 40});
        // Red climbs from 20 to 195 over the eight frames and so fits a byte. A picture that had
        // taken in an earlier background would show the wrong red.
        const Color background = Color::FromBytes(static_cast<uint8_t>(20 + 25 * frame), 90, 40);
        offscreen->BeginFrame(background);
        RunFrames(1);
        const Image kept = offscreen->Capture();
        offscreen->EndFrame();

        // The same commands drawn on a surface that has kept nothing yet.
        auto fresh =
            SdlRenderer::CreateOffscreen(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
        UIRenderer freshDrawer(*fresh);
        fresh->BeginFrame(background);
        // No engine frame has run since the capture above, so the draw list still holds the
        // commands of that frame.
        freshDrawer.DrawUI(Interface().DrawList());
        const Image drawn = fresh->Capture();
        fresh->EndFrame();

        // Laying over a picture rounds once more than blending straight: a step or two per channel.
        EXPECT_LE(LargestDifference(kept, drawn), 4) << "frame " << frame;
        // The first two frames may pass without a kept picture. From the third on there must be
        // one, or the comparison would merely set direct drawing against direct drawing.
        if (frame >= 2) {
            EXPECT_GT(offscreen->KeptPictureCount(), 0u) << "frame " << frame;
        }
    }
}

} // namespace
} // namespace pr
