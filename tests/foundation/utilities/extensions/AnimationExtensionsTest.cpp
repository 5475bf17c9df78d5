/*
 * Checks helpers that address an animator's states by their index in the controller, and one that
 * sets a float parameter to a random value. The tests build a controller with three states, attach
 * it to a new object and let the engine fixture advance time. A bad index gives null when a clip
 * is looked up but throws when it is played or queried.
 */
#include "foundation/utilities/extensions/AnimationExtensions.h"

#include "foundation/utilities/random/SharedRandom.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using AnimationExtensionsTest = pr::test::EngineFixture;

/// Three states; "Open" is replaced after the others were added and keeps its first place.
std::shared_ptr<pr::AnimatorController> ThreeStates() {
    // The indexes come out as Idle 0, Open 1 and Close 2. The second Open has another length, 0.25
    // against 0.5, so a test can tell which of the two is stored.
    auto controller = std::make_shared<pr::AnimatorController>();
    controller->AddState({.name = "Idle", .length = 1, .loop = true});
    controller->AddState({.name = "Open", .length = 0.5f});
    controller->AddState({.name = "Close", .length = 0.5f});
    controller->AddState({.name = "Open", .length = 0.25f});
    return controller;
}

TEST_F(AnimationExtensionsTest, StatesAreFoundPlayedAndReadByTheirPlaceInTheControllersOrder) {
    auto& animator = pr::GameObject::Create("Lid").AddComponent<pr::AnimatorComponent>(ThreeStates());
    ASSERT_NE(AnimationExtensions::GetClipByIndex(animator, 1), nullptr);
    EXPECT_EQ(AnimationExtensions::GetClipByIndex(animator, 1)->name, "Open");
    EXPECT_FLOAT_EQ(AnimationExtensions::GetClipByIndex(animator, 1)->length, 0.25f) << "the replacement";
    EXPECT_EQ(AnimationExtensions::GetClipByIndex(animator, 3), nullptr);
    EXPECT_EQ(AnimationExtensions::GetClipByIndex(animator, -1), nullptr);

    // Nothing has been played yet; the animator starts in the first state by itself.
    EXPECT_EQ(AnimationExtensions::GetCurrentAnimatorClipName(animator), "Idle");
    AnimationExtensions::PlayClipByIndex(animator, 2, AnimationExtensions::PlayMode::StopAll);
    EXPECT_EQ(AnimationExtensions::GetCurrentAnimatorClipName(animator), "Close");
    EXPECT_TRUE(AnimationExtensions::IsPlayingByIndex(animator, 2));
    EXPECT_FALSE(AnimationExtensions::IsPlayingByIndex(animator, 0));
    // Close lasts 0.5 seconds, so 0.6 seconds carry it past its end.
    RunSeconds(0.6);
    EXPECT_FALSE(AnimationExtensions::IsPlayingByIndex(animator, 2)) << "a state at its end no longer plays";

    EXPECT_THROW(AnimationExtensions::PlayClipByIndex(animator, 3), std::out_of_range);
    EXPECT_THROW(AnimationExtensions::IsPlayingByIndex(animator, 7), std::out_of_range);
    // The name is still Close although that state has finished: the current state and a playing
    // state are different things, and only IsPlayingByIndex tells them apart.
    EXPECT_EQ(AnimationExtensions::GetCurrentAnimatorClipName(animator), "Close")
        << "a failed play changes nothing";
}

TEST_F(AnimationExtensionsTest, ARandomFloatLiesBetweenZeroAndTheGivenValueAndFollowsTheSeed) {
    auto& animator = pr::GameObject::Create("Blink").AddComponent<pr::AnimatorComponent>(ThreeStates());
    EXPECT_EQ(animator.GetAnimator().FloatParameter("Offset"), 0) << "unset parameters read 0";
    SharedRandom::InitState(7);
    // The limits start the wrong way round, low above and high below what can be drawn, so the
    // first draw replaces both.
    float low = 1, high = 0;
    for (int i = 0; i < 200; ++i) {
        AnimationExtensions::SetRandomFloat(animator, "Offset", 0.5f);
        const float value = animator.GetAnimator().FloatParameter("Offset");
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 0.5f);
        low = std::min(low, value), high = std::max(high, value);
    }
    // The range runs from 0 to 0.5, so 200 draws should reach both its lowest and its highest
    // tenth.
    EXPECT_LT(low, 0.05f);
    EXPECT_GT(high, 0.45f) << "the whole range is used";
    SharedRandom::InitState(7);
    AnimationExtensions::SetRandomFloat(animator, "Offset", 0.5f);
    const float first = animator.GetAnimator().FloatParameter("Offset");
    // Going back to the same seed must give the same first draw, which shows that the value comes
    // from SharedRandom alone.
    SharedRandom::InitState(7);
    AnimationExtensions::SetRandomFloat(animator, "Offset", 0.5f);
    EXPECT_EQ(animator.GetAnimator().FloatParameter("Offset"), first);
}

} // namespace
