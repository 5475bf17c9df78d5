/*
 * Draws the game screen over a real level and judges the captured pictures by their pixels. Text
 * and drawings are checked by counting pixels that stand out from their ground, dimming by
 * comparing brightness with an earlier picture, and coloured parts by reading single points. The
 * pictures are also saved as PNG files. Rectangles and sample points share the screen's pixel
 * coordinates, with y counted from the bottom.
 */
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/boosters/TimeFreezeBooster.h"
#include "tests/gameplay/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace hud_tests {
namespace {

// The weights add up to 1, so white gives 1 and a grey gives its own value.
float Luminance(const pr::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

/// The game screen over a shipped tutorial level, as a person sees it.
class GameScreenPicture : public HudFixture {
protected:
    void SetUp() override {
        context = OpenLevel("level_001.json");
        // Has to follow OpenLevel, which creates the timer. 75 s replaces the default 60 and stays
        // far above the ten seconds where the red glow begins.
        levelTimer->StartTimer(75);
        ShowScreen(context);
        RunSeconds(0.6);
    }
    // Reads the pixel under a screen point. The point is cut to whole pixels and clamped, so one
    // outside the picture gives the nearest edge pixel instead of reading out of bounds.
    pr::Color At(const pr::Image& image, pr::Vector2 point) const {
        return image.GetPixelFromBottom(std::clamp(static_cast<int>(point.x), 0, kWidth - 1),
                                        std::clamp(static_cast<int>(point.y), 0, kHeight - 1));
    }
    /// Pixels in `area` far from the colour at its lower-left corner.
    int InkIn(const pr::Image& image, const pr::Rect& area) const {
        // Sampled one pixel inside the corner, off the very edge of the area. The area needs plain
        // ground there: if the sample fell on a letter, the background would be counted instead.
        const pr::Color ground = At(image, area.Min() + pr::Vector2{1, 1});
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const pr::Color c = At(image, {static_cast<float>(x), static_cast<float>(y)});
                // The three channel differences are added on the 0 to 255 scale. A pixel 40 away
                // in each channel sums to exactly 120 and is not counted, while 41 in each gives
                // 123 and is.
                if (std::abs(c.RByte() - ground.RByte()) + std::abs(c.GByte() - ground.GByte()) +
                        std::abs(c.BByte() - ground.BByte()) >
                    120)
                    ++count;
            }
        return count;
    }
    pr::Vector2 BoardCenter() const {
        const pr::Vector3 s =
            context.LevelCamera->CameraObject()->WorldToScreenPoint(context.LevelGridBounds.center);
        return {s.x, s.y};
    }

    // Kept after SetUp because BoardCenter reads the camera and the bounds from it.
    UIContextLevel context;
};

TEST_F(GameScreenPicture, TutorialLevelShowsHeaderBarAndTheFingerOnThePin) {
    RunSeconds(1);
    pr::Image shot = Shot();
    Save(shot, "tutorial");
    EXPECT_GT(InkIn(shot, RectAt("Header/Timer/Digits").WorldRect()), 150) << "the countdown is written";
    EXPECT_GT(InkIn(shot, RectAt("Header/LevelTitle").WorldRect()), 100) << "the level title is written";
    for (const auto& entry : Bar().Entries())
        EXPECT_GT(At(shot, entry->Rect()->WorldRect().Center() + pr::Vector2{0, 40}).b, 0.6f)
            << entry->BoosterId();
    const pr::Rect finger = RectAt("PinTutorial/Finger").WorldRect();
    EXPECT_GT(InkIn(shot, finger), 300) << "the finger is drawn";
}

TEST_F(GameScreenPicture, BoosterOverlaysDimAroundTheBoardAndOfferTheShuffleButton) {
    // The picture without any overlay is the baseline. The checks below compare the same points
    // with it, so they do not depend on the level's own colours.
    const pr::Image plain = Shot();
    MessageExt::DispatchMessage(MessageUseBoosterRequest{{}, "cut_rope"});
    RunFrames(2);
    const pr::Image cut = Shot();
    Save(cut, "cut-rope");
    const pr::Rect hole = RectAt("CutRopeOverlay/Hole").WorldRect();
    const pr::Vector2 inside = BoardCenter();
    // 40 pixels above the hole's top edge, where the dimming lies.
    const pr::Vector2 outside{hole.Center().x, hole.y + hole.height + 40};
    EXPECT_NEAR(Luminance(At(cut, inside)), Luminance(At(plain, inside)), 0.05f)
        << "the board shows through the hole";
    EXPECT_LT(Luminance(At(cut, outside)), Luminance(At(plain, outside)) * 0.6f) << "the rest is dimmed";
    // Closes the first overlay, so that its dimming does not add to the shuffle picture.
    MessageExt::DispatchMessage(MessageBoosterUIActivationCanceled{{}, "cut_rope"});

    MessageExt::DispatchMessage(MessageUseBoosterRequest{{}, "shuffle"});
    RunFrames(2);
    const pr::Image shuffle = Shot();
    Save(shuffle, "shuffle");
    // Reads the button's face 8 pixels in from its lower-left corner instead of at its centre.
    const pr::Color button =
        At(shuffle, RectAt("ShuffleOverlay/ActivateButton").WorldRect().Min() + pr::Vector2{8, 8});
    EXPECT_GT(button.g, 0.55f);
    EXPECT_LT(button.r, 0.4f) << "a green activate button";
    EXPECT_NEAR(Luminance(At(shuffle, inside)), Luminance(At(plain, inside)), 0.05f);
}

TEST_F(GameScreenPicture, FreezeOverlayLightsTheCountdownThenFliesTheBallAndRunsTheBar) {
    MessageExt::DispatchMessage(MessageUseBoosterRequest{{}, "freeze_time"});
    RunFrames(2);
    const pr::Image asking = Shot();
    Save(asking, "freeze-ask");
    const pr::Rect timer = RectAt("Header/Timer").WorldRect();
    EXPECT_GT(InkIn(asking, timer), 150) << "the countdown shows through its hole";
    EXPECT_LT(Luminance(At(asking, BoardCenter())), 0.3f) << "the board is dimmed";

    TapOn("FreezeOverlay/Fade/ActivateButton");
    auto booster = std::make_shared<TimeFreezeBooster>();
    booster->SetID("freeze_time");
    MessageExt::DispatchMessage(MessageLevelBoosterActivationStarted{{}, booster.get()});
    RunSeconds(0.5);
    const pr::Image flying = Shot();
    Save(flying, "freeze-ball");
    const pr::Color ball =
        At(flying, RectAt("FreezeOverlay/Effect/IceBall").WorldRect().Center() + pr::Vector2{30, 0});
    EXPECT_GT(ball.b, 0.8f) << "the ice ball is on its way";
    // With the 0.5 s above this makes 1.3 s since the activation, by which time the ball has
    // landed and the bar is up.
    RunSeconds(0.8);
    // 15 - 5 leaves 10 of 15 s, a fill of about 0.67. The sample at 0.3 of the width then lies in
    // the filled part and the one at 0.85 in the empty part.
    booster->Tick(5);
    RunFrames(1);
    const pr::Image running = Shot();
    Save(running, "freeze-running");
    const pr::Rect bar = RectAt("FreezeOverlay/ProgressBar").WorldRect();
    EXPECT_GT(At(running, {bar.x + bar.width * 0.3f, bar.Center().y}).b, 0.8f) << "two thirds left";
    EXPECT_LT(At(running, {bar.x + bar.width * 0.85f, bar.Center().y}).b, 0.4f);
}

TEST_F(GameScreenPicture, BoosterIntroductionPointsAtTheButtonWhileItsIconsFlyIn) {
    MessageExt::DispatchMessage(MessageBoosterUnlocked{{}, "freeze_time"});
    // Less than half of the one-second introduction, so icons are still under way when the picture
    // is taken.
    RunSeconds(0.45);
    const pr::Image shot = Shot();
    Save(shot, "booster-introduction");
    const pr::Rect arrow = RectAt("BoosterTutorial/Arrow/Image").WorldRect();
    // High red with low blue tells gold from a white or blue surface, which would both fail the
    // blue limit.
    const pr::Color gold = At(shot, {arrow.Center().x, arrow.y + arrow.height * 0.7f});
    EXPECT_GT(gold.r, 0.85f);
    EXPECT_LT(gold.b, 0.45f) << "the gold arrow stands over the button";
    EXPECT_GT(InkIn(shot, RectAt("BoosterTutorial/FlyingFreeze").WorldRect()), 0) << "icons are leaving";
}

} // namespace
} // namespace hud_tests
