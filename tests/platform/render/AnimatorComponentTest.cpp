/*
 * Checks that an animator attached to a game object advances with the engine's frames and hands
 * its timeline events to listeners by name. The tests start in Open, move to Closing by trigger or
 * by Play, let frames pass, then look at the names gathered in heard or at the state's clock.
 */
#include "platform/render/AnimatorComponent.h"
#include "platform/log/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pr::test {
namespace {

/// A lid that closes over 0.5 s with events along the way, and a loop that ticks.
std::shared_ptr<AnimatorController> LidController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({.name = "Open", .length = 0});
    c->AddState({.name = "Closing",
                 .length = 0.5f,
                 .events = {{0.1f, "PlaySound"}, {0.5f, "Closed"}},
                 .curves = {{"open", {{0, 1}, {0.5f, 0}}}}});
    // The source state is left empty, yet the rule applies from Open: it isn't tied to one named
    // state.
    c->AddTransition("", "Play", "Closing");
    return c;
}

class AnimatorComponentTest : public EngineFixture {
protected:
    AnimatorComponentTest()
        : animator(GameObject::Create("Lid").AddComponent<AnimatorComponent>(LidController())) {}

    void Listen(const std::string& name) {
        // The listener outlives this call, so it captures its own copy of the name.
        animator.Events().Add(name, [this, name] { heard.push_back(name); });
    }

    AnimatorComponent& animator;
    std::vector<std::string> heard;
};

TEST_F(AnimatorComponentTest, TimelineEventsReachTheListenersOfTheirNameAsFramesPass) {
    Listen("Closed");
    Listen("PlaySound");
    Listen("Unrelated");
    animator.SetTrigger("Play");
    RunFrames(3); // 0.05 s
    EXPECT_TRUE(animator.IsInState("Closing"));
    EXPECT_TRUE(heard.empty());
    // Brings the state to about 0.15 s: past PlaySound at 0.1 but short of Closed at 0.5, with the
    // curve near 1 - 0.15 / 0.5 = 0.7.
    RunSeconds(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"PlaySound"});
    EXPECT_GT(animator.GetFloat("open"), 0.1f);
    EXPECT_LT(animator.GetFloat("open"), 0.8f);
    RunSeconds(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"PlaySound", "Closed"}));
    RunSeconds(0.5);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimatorComponentTest, ListenerRemovedWhileAnEventIsRaisedDoesNotRunAgain) {
    NamedEventListeners::Id second = 0;
    // The id is captured by reference because second gets its value only after this listener is
    // added. Running first, this listener removes the other before its turn comes; on the second
    // run it removes an id that is already gone.
    animator.Events().Add("Closed", [&] {
        heard.push_back("first");
        animator.Events().Remove(second);
    });
    second = animator.Events().Add("Closed", [&] { heard.push_back("second"); });
    animator.Play("Closing");
    RunSeconds(0.6);
    animator.Play("Closing");
    RunSeconds(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));
}

TEST_F(AnimatorComponentTest, FailingListenerIsLoggedAndTheOthersStillHearTheEvent) {
    LogCapture log;
    animator.Events().Add("Closed", [] { throw std::runtime_error("no sound device"); });
    Listen("Closed");
    animator.Play("Closing");
    RunSeconds(0.6);
    EXPECT_EQ(heard, std::vector<std::string>{"Closed"});
    EXPECT_TRUE(log.Contains("no sound device", LogLevel::Error));
}

TEST_F(AnimatorComponentTest, DisabledAnimatorHoldsItsClock) {
    animator.Play("Closing");
    RunSeconds(0.1);
    float held = animator.GetAnimator().StateTime();
    animator.SetEnabled(false);
    RunSeconds(1);
    // Compared exactly, since even one frame's worth of added time must fail.
    EXPECT_EQ(animator.GetAnimator().StateTime(), held);
    animator.GetGameObject().SetActive(true);
    animator.SetEnabled(true);
    RunSeconds(0.1);
    EXPECT_GT(animator.GetAnimator().StateTime(), held);
}

} // namespace
} // namespace pr::test
