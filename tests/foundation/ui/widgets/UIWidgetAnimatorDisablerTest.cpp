/*
 * Checks that an animator is switched off when its state reports completion, and made ready to
 * play from the start once its object is hidden. The controller fires the completion event at 0.5
 * s, and both the widget and the test's counter rely on that event.
 */
#include "foundation/ui/widgets/UIWidgetAnimatorDisabler.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class UIWidgetAnimatorDisablerTest : public pr::test::EngineFixture {
protected:
    UIWidgetAnimatorDisablerTest() {
        auto controller = std::make_shared<pr::AnimatorController>();
        controller->AddState({"Appear", 0.5f, false, {{0.5f, UIWidgetAnimatorDisabler::CompletedEventName}}});
        animator = &object.AddComponent<pr::AnimatorComponent>(controller);
        animator->Events().Add(UIWidgetAnimatorDisabler::CompletedEventName, [this] { ++completions; });
        object.AddComponent<UIWidgetAnimatorDisabler>();
    }
    pr::GameObject& object = pr::GameObject::Create("badge");
    pr::AnimatorComponent* animator = nullptr;
    int completions = 0;
};

TEST_F(UIWidgetAnimatorDisablerTest, StopsTheAnimatorAtTheEndAndPlaysAgainWhenShownAgain) {
    RunSeconds(0.3);
    EXPECT_TRUE(animator->Enabled());
    RunSeconds(0.4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animator->Enabled());
    object.SetActive(false);
    // The animator is enabled again already on hiding, so it can run as soon as the object is
    // shown.
    EXPECT_TRUE(animator->Enabled());
    object.SetActive(true);
    // No time has run since the object was shown, so 0 means the state was rewound and not left at
    // its end.
    EXPECT_NEAR(animator->GetAnimator().StateTime(), 0, 1e-6f) << "from the start";
    RunSeconds(0.7);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(animator->Enabled());
}

} // namespace
