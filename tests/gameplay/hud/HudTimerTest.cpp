/*
 * Sets or ticks the level countdown and reads the digits, the red glow and the size of the text
 * from the header. The digits and the start of a bounce answer the timer at once, without a frame,
 * while the bounce itself needs frames to play out.
 */
#include "gameplay/hud/timer/UILevelTimerController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/gameplay/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace hud_tests {
namespace {

class HudTimer : public HudFixture {
protected:
    UILevelTimerController& Timer() const {
        return *Find("Header/Timer").GetComponent<UILevelTimerController>();
    }
    std::string Digits() const { return Find("Header/Timer/Digits").GetComponent<pr::Text>()->GetText(); }
    float DigitsScale() const { return RectAt("Header/Timer/Digits").LocalScale().x; }
};

struct CountdownCase {
    float seconds;
    const char* text;
    bool glow;
};

TEST_F(HudTimer, CountdownShowsMinutesAndSecondsAndGlowsBelowTenSeconds) {
    ShowScreen(BareContext(60));
    // Seconds are cut, not rounded: 9.99 reads 00:09. A value a hair below a whole second counts
    // as that second, so 59.9996 reads 01:00. Hours are dropped, so 3600 reads 00:00, and negative
    // time reads as zero. The glow needs less than 10 s; exactly 10 has none.
    const CountdownCase cases[] = {
        {10.4f, "00:10", false}, {9.99f, "00:09", true}, {0, "00:00", true},         {-0.4f, "00:00", true},
        {75, "01:15", false},    {3600, "00:00", false}, {59.9996f, "01:00", false}, {10, "00:10", false},
    };
    for (const CountdownCase& c : cases) {
        levelTimer->StartTimer(c.seconds);
        EXPECT_EQ(Digits(), c.text) << c.seconds;
        EXPECT_EQ(Timer().IsRedGlowActive(), c.glow) << c.seconds;
    }
    EXPECT_EQ(Find("Header/Timer/Label").GetComponent<pr::Text>()->GetText(), "Time");
    EXPECT_EQ(Find("Header/LevelTitle/Word").GetComponent<pr::Text>()->GetText(), "Level");
    EXPECT_EQ(Find("Header/LevelTitle/Number").GetComponent<pr::Text>()->GetText(), "7");

    HideScreen();
    EXPECT_FALSE(IsShown("Header/Timer"));
    // The last row left "00:10" standing; a screen that still listened would now read "00:03".
    levelTimer->StartTimer(3);
    EXPECT_EQ(Digits(), "00:10") << "a hidden screen no longer follows the countdown";
}

TEST_F(HudTimer, TextBouncesOnceEachTimeTheWholeSecondsChange) {
    ShowScreen(BareContext(12));
    EXPECT_FLOAT_EQ(DigitsScale(), 1) << "showing the screen does not bounce";
    // From 12 the timer goes to 11.7, 11.4, 11.1, 10.8 and 10.75. The whole seconds change from 12
    // to 11 at the first step and from 11 to 10 at the fourth, and only those two bounce.
    const std::pair<float, bool> ticks[] = {
        {0.3f, true}, {0.3f, false}, {0.3f, false}, {0.3f, true}, {0.05f, false}};
    for (const auto& [dt, bounces] : ticks) {
        levelTimer->Tick(dt);
        EXPECT_EQ(DigitsScale() < 0.85f, bounces) << levelTimer->CurrentValue();
        // Waits out the bounce, so the next tick starts from a scale of 1.
        RunSeconds(UILevelTimerController::BounceDuration + 0.05);
        EXPECT_FLOAT_EQ(DigitsScale(), 1);
    }
}

} // namespace
} // namespace hud_tests
