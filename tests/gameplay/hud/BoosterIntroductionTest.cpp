/*
 * Sends unlock and use messages to a shown game screen and reads back the log of sent messages and
 * the objects under "BoosterTutorial". An introduction starts with an unlock, pauses the level,
 * flies its icons for about a second and ends with a use request. Taking the log empties it, so an
 * expectation covers just what was sent since the previous take.
 */
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/hud/tutorial/UITutorialFlyingBooster.h"
#include "tests/gameplay/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace hud_tests {
namespace {

using Strings = std::vector<std::string>;

class BoosterIntroduction : public HudFixture {
protected:
    void SetUp() override {
        ShowScreen(BareContext());
        // Drops whatever showing the screen sent, so the first take in a test holds only the
        // answers to its own messages.
        messages.Take();
    }
    void Unlock(const std::string& id) { MessageExt::DispatchMessage(MessageBoosterUnlocked{{}, id}); }
    bool IsInteractable(const std::string& id) const {
        return EntryOf(id).GetParts().buttonBooster->interactable();
    }
    UITutorialFlyingBooster& Flyer(const std::string& name) const {
        return *Find("BoosterTutorial/" + name).GetComponent<UITutorialFlyingBooster>();
    }
};

TEST_F(BoosterIntroduction, PausesPointsAndFliesFiveIconsThenTheTappedButtonResumesTheLevel) {
    Unlock("shuffle");
    EXPECT_EQ(messages.Take(), Strings{"Pause:true"});
    EXPECT_TRUE(IsShown("BoosterTutorial/Arrow"));
    EXPECT_TRUE(IsShown("BoosterTutorial/FlyingFan"));
    EXPECT_FALSE(IsShown("BoosterTutorial/FlyingScissors"));
    EXPECT_EQ(Flyer("FlyingFan").ActiveCount(), 5u);
    EXPECT_FALSE(IsInteractable("shuffle"));
    EXPECT_TRUE(EntryOf("shuffle").GetParts().glow->ActiveInHierarchy());
    RunFrames(1);
    const pr::Rect entry = EntryOf("shuffle").Rect()->WorldRect();
    const pr::Rect arrow = RectAt("BoosterTutorial/Arrow").WorldRect();
    const float scale = parts.canvas->ScaleFactor();
    EXPECT_NEAR(arrow.Center().x, entry.Center().x, 1);
    EXPECT_NEAR(arrow.y, entry.y + entry.height + 100 * scale, 1) << "100 units over the button's top";

    pr::RectTransform& icon = *EntryOf("shuffle").Icon();
    // The checks sit on both sides of the one-second mark: 0.55 + 0.4 = 0.95 s plus the single
    // frame above is still short of it, and the next 0.1 s passes it.
    RunSeconds(0.55);
    EXPECT_GT(icon.LocalScale().x, 1.01f) << "the icon bumps as the first copy arrives";
    RunSeconds(0.4);
    EXPECT_FALSE(IsInteractable("shuffle")) << "the last icon is still on its way";
    EXPECT_GT(Flyer("FlyingFan").ActiveCount(), 0u);
    RunSeconds(0.1);
    EXPECT_TRUE(IsInteractable("shuffle")) << "usable 1.0 s after the introduction showed";
    EXPECT_EQ(Flyer("FlyingFan").ActiveCount(), 0u);
    EXPECT_NEAR(icon.LocalScale().x, 1, 1e-3) << "and is back to its size after the last";
    RunFrames(1);
    EXPECT_EQ(Find("BoosterTutorial/FlyingFan").ChildCount(), 0u) << "the icons are gone";

    // The fake economy stocks one shuffle, so a use request that reaches it is sent on. With a
    // count of zero it would only be written down and no overlay would open.
    TapOn(*EntryOf("shuffle").Rect());
    EXPECT_EQ(messages.Take(), (Strings{"Shown", "Pause:false"}));
    EXPECT_FALSE(IsShown("BoosterTutorial"));
    // Reads the arrow's own flag: its parent is already hidden, so IsShown would be false even
    // with the arrow left on.
    EXPECT_FALSE(Find("BoosterTutorial/Arrow").ActiveSelf());
    EXPECT_TRUE(IsShown("ShuffleOverlay"));
}

TEST_F(BoosterIntroduction, UseRequestResumesEvenWithoutAnIntroductionAndUnknownIdsShowNothing) {
    Unlock("magnet");
    EXPECT_TRUE(messages.Take().empty()) << "no entry, no introduction and no pause";
    EXPECT_FALSE(IsShown("BoosterTutorial"));
    // Dispatched directly, past the economy and its stock check.
    MessageExt::DispatchMessage(MessageUseBoosterRequest{{}, "cut_rope"});
    EXPECT_EQ(messages.Take(), (Strings{"Shown", "Activate:cut_rope", "Pause:false"}));
}

TEST_F(BoosterIntroduction, HidingTheScreenMidFlightDropsTheIconsAndTheirCompletion) {
    Unlock("freeze_time");
    // 0.3 s falls inside the flight, and the 1.5 s after hiding run well past the moment it would
    // have completed.
    RunSeconds(0.3);
    HideScreen();
    EXPECT_EQ(Flyer("FlyingFreeze").ActiveCount(), 0u);
    RunSeconds(1.5);
    EXPECT_EQ(Find("BoosterTutorial/FlyingFreeze").ChildCount(), 0u);
}

} // namespace
} // namespace hud_tests
