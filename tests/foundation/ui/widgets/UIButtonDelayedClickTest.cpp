/*
 * Drives a button with injected pointer input and simulated time to pin down when its click
 * arrives: not at the release, but once the scale has returned to 1. The fixture builds one button
 * on a canvas, counts its clicks and records changes of its interactable flag. The tests inject
 * input, let RunPointer process it, run time forward and then compare the count, the pending
 * request and the scale. Presses that miss, releases outside, hiding and switching off must all
 * leave the count alone.
 */
#include "foundation/ui/widgets/UIButtonScalable.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIImage.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UIButtonDelayedClickTest : public pr::test::UIFixture {
protected:
    // The scalable button already exists here, because member initializers run before this body;
    // the image and the plain pr::Button join it on the same object afterwards.
    UIButtonDelayedClickTest() {
        rect.GetGameObject().AddComponent<pr::UIImage>();
        rect.GetGameObject().AddComponent<pr::Button>();
        button.onClick().Connect([this] { ++clicks; });
        button.ActionSetInteractable.Add([this](bool value) { interactableChanges.push_back(value); });
    }
    float Scale() const { return rect.LocalScale().x; }

    // The button spans 50 to 150 on both axes, so kOn is inside it and kOff is outside on both.
    static constexpr pr::Vector2 kOn{100, 100};
    static constexpr pr::Vector2 kOff{300, 250};
    // Declaration order matters for these three: the rect needs the canvas as its parent, and the
    // button needs the rect's object.
    pr::Canvas& canvas = MakeCanvas("canvas");
    pr::RectTransform& rect = MakeRect("button", canvas.GetTransform(), {50, 50, 100, 100});
    UIButtonScalable& button = rect.GetGameObject().AddComponent<UIButtonScalable>();
    int clicks = 0;
    std::vector<bool> interactableChanges;
};

TEST_F(UIButtonDelayedClickTest, ClickArrivesOnlyWhenTheReleaseAnimationEnds) {
    Pointer().InjectPress(kOn);
    RunPointer();
    RunSeconds(0.2);
    EXPECT_NEAR(Scale(), 0.9f, 1e-4f) << "shrunk in 0.15 s";
    Pointer().InjectRelease(kOn);
    RunPointer();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.IsClickRequested());
    RunSeconds(0.1);
    EXPECT_EQ(clicks, 0) << "the release animation still runs";
    // This makes 0.2 s since the release, so the click has to fall between 0.1 s and 0.2 s.
    RunSeconds(0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Scale(), 1, 1e-4f);
    RunSeconds(0.5);
    EXPECT_EQ(clicks, 1);
}

struct TapCase {
    const char* name;
    pr::Vector2 press, release;
    bool interactable;
    int expectedClicks;
    // Stays 1 where the press must not start a shrink: it landed outside, or the button is not
    // interactable.
    float scaleWhileHeld;
};

const TapCase kTapCases[] = {
    {"press_and_release_on_it", {100, 100}, {140, 60}, true, 1, 0.9f},
    {"released_outside", {100, 100}, {300, 250}, true, 0, 0.9f},
    {"pressed_outside", {300, 250}, {100, 100}, true, 0, 1},
    {"not_interactable", {100, 100}, {100, 100}, false, 0, 1},
};

class UIButtonDelayedClickTaps : public UIButtonDelayedClickTest,
                                 public ::testing::WithParamInterface<TapCase> {};

TEST_P(UIButtonDelayedClickTaps, DeliversOnlyTapsThatPressAndReleaseOnItWhileInteractable) {
    button.SetInteractable(GetParam().interactable);
    Pointer().InjectPress(GetParam().press);
    RunPointer();
    RunSeconds(0.2);
    EXPECT_NEAR(Scale(), GetParam().scaleWhileHeld, 1e-4f);
    Pointer().InjectRelease(GetParam().release);
    RunPointer();
    RunSeconds(0.3);
    EXPECT_EQ(clicks, GetParam().expectedClicks);
    EXPECT_NEAR(Scale(), 1, 1e-4f) << "the release animation plays on a release outside too";
}

INSTANTIATE_TEST_SUITE_P(Cases, UIButtonDelayedClickTaps, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIButtonDelayedClickTest, ASecondTapDuringThePendingClickDoesNotShrinkAndGivesOneClick) {
    Tap(kOn);
    Pointer().InjectPress(kOn);
    RunPointer();
    EXPECT_TRUE(button.IsClickRequested());
    RunSeconds(0.03);
    EXPECT_GT(Scale(), 0.92f) << "no second shrink while the first click is pending";
    Pointer().InjectRelease(kOn);
    RunPointer();
    // Long enough for a click from either tap to arrive, so a count of 1 means the second tap was
    // absorbed and is not merely late.
    RunSeconds(0.4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonDelayedClickTest, APendingClickOfAButtonHiddenOrSwitchedOffBeforeTheAnimationEndsNeverFires) {
    Tap(kOn);
    // Hiding has to drop the request rather than pause it, or the click would fire in the 0.3 s
    // after the object is shown again.
    rect.GetGameObject().SetActive(false);
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 0);
    rect.GetGameObject().SetActive(true);
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 0) << "nothing fires once it is shown again";
    EXPECT_FALSE(button.IsClickRequested());

    Tap(kOn);
    button.SetInteractable(false);
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 0);
    // Checked before interaction is switched back on, so exactly one change is recorded by now.
    EXPECT_EQ(interactableChanges, std::vector<bool>{false});

    button.SetInteractable(true);
    Pointer().InjectPress(kOn);
    // Both events are queued before a single RunPointer. The click count is not reset anywhere in
    // this test, so the 0 below also covers the earlier steps.
    Pointer().InjectRelease(kOff);
    RunPointer();
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 0) << "no stale click rides on a later release outside";
    Tap(kOn);
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 1) << "and the next real tap works";
}

TEST_F(UIButtonDelayedClickTest, ACanvasGroupThatSwitchesInteractionOffStopsTheButton) {
    // The group sits on the button's own object and blocks it from there, which is why taps do
    // nothing while the button's own flag still reads true.
    rect.GetGameObject().AddComponent<pr::CanvasGroup>().SetInteractable(false);
    Tap(kOn);
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.interactable()) << "its own flag is unchanged";
}

} // namespace
